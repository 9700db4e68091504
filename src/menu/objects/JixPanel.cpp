#include "menu/objects/JixPanel.h"

#include "menu/media/JixMediaPlayer.h"

TJixPanel::TJixPanel(QWidget* parent) : TPanel(parent), TJixObject(*this, jkPanel) {
    SetFont(DefaultObjectFont());
    connect(this, &TControl::OnMouseLeave, this, &TJixPanel::OnMouseExit);
}

TJixMediaPlayer* TJixPanel::CreateMediaPlayer(bool createDirectXPlayer, const QString& fileField) {
    if (FMediaPlayer)
        return FMediaPlayer;
    FMediaPlayer = new TJixMediaPlayer(this, createDirectXPlayer);
    FMediaPlayer->SetDisplay(this);
    FMediaPlayer->SetVisible(false);
    FMediaPlayer->SetFitSize(true);
    FMediaPlayer->SetDisplayCenter(true);
    FMediaPlayer->InitModeChange();
    FMediaPlayer->SetCursor(Cursor());
    FMediaPlayer->FileField = fileField;
    connect(FMediaPlayer, &TJixMediaPlayer::OnClick, this, &TControl::OnClick);
    return FMediaPlayer;
}
