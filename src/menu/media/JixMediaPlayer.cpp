#include "menu/media/JixMediaPlayer.h"

#include "menu/media/QivDxPlayer.h"
#include "menu/media/QivMediaPlayer.h"

TJixMediaPlayer::TJixMediaPlayer(QObject* parent, bool createDirectXPlayer) : QObject(parent) {
    if (createDirectXPlayer) {
        FPlayer = FDxPlayer = new TQivDxPlayer(this);
        connect(&FDxPlayer->Window(), &TVideoWindow::OnClick, this, &TJixMediaPlayer::OnClick);
    } else {
        FPlayer = FVfwPlayer = new TQivMediaPlayer(this);
        connect(FVfwPlayer, &TQivMediaPlayer::OnPositionChange, this, &TJixMediaPlayer::OnPositionChange);
    }
    connect(FPlayer, &TVideoPlayer::OnModeChange, this, &TJixMediaPlayer::OnModeChange);
    connect(FPlayer, &TVideoPlayer::OnOpenFile, this, &TJixMediaPlayer::OnOpenFile);
}

bool TJixMediaPlayer::Visible() const {
    return !FDxPlayer || !FDxPlayer->Window().isHidden();
}

void TJixMediaPlayer::SetVisible(bool visible) {
    if (FDxPlayer && Display())
        FDxPlayer->Window().setVisible(visible);
}

void TJixMediaPlayer::SetCursor(TCursor cursor) {
    if (!FDxPlayer)
        return;
    FCursor = cursor;
    FDxPlayer->Window().setCursor(ToQCursor(cursor));
}

void TJixMediaPlayer::OpenFile(const QString& fileName, TOpenFileOptions options) {
    options.ReadFileInfo = false;
    FPlayer->OpenFile(fileName, options);
}

void TJixMediaPlayer::Stop() {
    FDxPlayer ? FDxPlayer->Stop(true) : FVfwPlayer->Stop();
}

void TJixMediaPlayer::StepAutoForwardBegin() {
    FDxPlayer ? FDxPlayer->StepAutoForwardBegin() : FVfwPlayer->StepForward();
}

void TJixMediaPlayer::StepAutoBackBegin() {
    FDxPlayer ? FDxPlayer->StepAutoBackBegin() : FVfwPlayer->StepBack();
}

void TJixMediaPlayer::StepAutoEnd() {
    if (FDxPlayer)
        FDxPlayer->StepAutoEnd();
}
