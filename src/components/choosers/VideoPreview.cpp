#include "components/choosers/VideoPreview.h"

#include "components/choosers/IconButton.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/ui/MessageDlg.h"

#include <QBoxLayout>

#include <algorithm>

namespace {

const QStringList VideoExtensions = {".avi", ".mpg", ".mpeg", ".wmv"};

} // namespace

TVideoPreview::TVideoPreview(QWidget* display) : QGroupBox("Video") {
    setObjectName("gbVideo");
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(4, 4, 4, 4);
    FPlay = CreateIconButton("btnPlay", "Abspielen", "media-playback-start");
    FPause = CreateIconButton("btnPause", "Pause", "media-playback-pause");
    FStop = CreateIconButton("btnStop", "Stopp", "media-playback-stop");
    for (QToolButton* button : {FPlay, FPause, FStop})
        row->addWidget(button);
    connect(FPlay, &QToolButton::clicked, this, &TVideoPreview::Play);
    connect(FPause, &QToolButton::clicked, this, [this] { FPlayer.Pause(); });
    connect(FStop, &QToolButton::clicked, this, [this] { FPlayer.Stop(true); });

    FPlayer.SetDisplay(display);
    SetFit(true);
    connect(&FPlayer, &TVideoPlayer::OnModeChange, this, &TVideoPreview::ShowMode);
    FPlayer.InitModeChange();
}

bool TVideoPreview::MaskOffersVideos(const QString& mask) {
    return std::ranges::any_of(VideoExtensions,
                               [&](const QString& extension) { return mask.contains(extension, Qt::CaseInsensitive); });
}

bool TVideoPreview::SelectFile(const QString& fileName) {
    const bool isVideo = VideoExtensions.contains(ExtractFileExt(fileName), Qt::CaseInsensitive);
    FPlayer.Close();
    FFileName = fileName;
    FPlay->setEnabled(isVideo);
    return isVideo;
}

void TVideoPreview::SetFit(bool fit) {
    FPlayer.FitSize = FPlayer.DisplayCenter = fit;
    FPlayer.DisplayResized();
}

void TVideoPreview::Play() {
    try {
        FPlayer.OpenFile(FFileName, {.StartPlaying = true, .ReloadSameFile = true});
    } catch (const EMediaError& error) {
        ShowError(error.Message());
    }
}

void TVideoPreview::ShowMode(const TModeReport& report) {
    FPlay->setEnabled(report.PlayEnabled);
    FPause->setEnabled(report.PauseEnabled);
    FStop->setEnabled(report.StopEnabled);
}
