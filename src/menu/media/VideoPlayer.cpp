#include "menu/media/VideoPlayer.h"

#include "toolkit/io/FileNames.h"

#include <QEvent>

namespace {

QSize ShrunkToFit(QSize video, QSize room, int margin) {
    QSize size = video;
    if (room.width() < size.width()) {
        size.setWidth(room.width() - margin);
        size.setHeight(int(qint64(size.width()) * video.height() / video.width()));
    }
    if (room.height() < size.height()) {
        size.setHeight(room.height() - margin);
        size.setWidth(int(qint64(size.height()) * video.width() / video.height()));
    }
    return size;
}

} // namespace

TVideoPlayer::TVideoPlayer(QObject* parent) : QObject(parent) {
    FWindow.hide();
    connect(&FEngine, &TMediaEngine::OnEnd, this, &TVideoPlayer::PlaybackEnded);
    connect(&FEngine, &TMediaEngine::OnError, this, &TVideoPlayer::Unload);
}

void TVideoPlayer::SetDisplay(QWidget* display) {
    if (QWidget* old = Display()) {
        old->removeEventFilter(this);
        disconnect(old, &QObject::destroyed, this, nullptr);
    }
    FWindow.setParent(display);
    if (!display)
        return;
    display->installEventFilter(this);
    // The window is ours; the display must not delete it among its children.
    connect(display, &QObject::destroyed, this, [this] { FWindow.setParent(nullptr); });
    DisplayResized();
    FWindow.setVisible(VideoHeight() > 0);
}

void TVideoPlayer::DisplayResized() {
    QSize size = FEngine.Info().VideoSize;
    if (!Display() || size.isEmpty())
        return;
    const QRect room = Display()->contentsRect();
    if (FitSize)
        size = ShrunkToFit(size, room.size(), DisplayCenter ? 2 * DisplayBorder : 0);
    const QSize spare = DisplayCenter ? room.size() - size : QSize(0, 0);
    if (!size.isEmpty())
        FWindow.setGeometry({room.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), size});
}

bool TVideoPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        DisplayResized();
    return QObject::eventFilter(watched, event);
}

bool TVideoPlayer::CanReuse(const QString& fileName, const TOpenFileOptions& options) const {
    return SameFileName(fileName, FFileName) && !options.ReloadSameFile && FEngine.IsOpen() && !FLastFileHasException;
}

void TVideoPlayer::Load(const QString& fileName, const TOpenFileOptions& options) {
    FFileName = fileName;
    Unload();
    if (const TMediaError error = FEngine.Open(fileName))
        throw EMediaError(MediaErrorText(error));
    FLastFileHasException = false;

    DisplayResized();
    FWindow.SetBlank(!options.ShowFirstFrame);
    FWindow.setVisible(Display() && VideoHeight() > 0);
}

void TVideoPlayer::NoteMissingFile(const QString& fileName) {
    FFileName = fileName;
    FLastFileHasException = true;
}

void TVideoPlayer::Close() {
    FFileName.clear();
    Unload();
}

void TVideoPlayer::Unload() {
    StopTimers();
    FEngine.Close();
    FWindow.hide();
    EnterMode(mpNotReady);
}

void TVideoPlayer::EnterMode(TMPModes mode) {
    FMode = mode;
    DoModeChange(mode);
}

void TVideoPlayer::DoModeChange(TMPModes mode) {
    emit OnModeChange(TModeReport::Of(mode));
}
