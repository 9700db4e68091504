#include "toolkit/graphics/PictureAnimation.h"

namespace {

// Many files ask for no delay at all, and count on viewers to slow them down.
constexpr int MinFrameDelayMs = 20;
constexpr int FallbackFrameDelayMs = 100;

} // namespace

TPictureAnimation::TPictureAnimation(QObject* parent) : QObject(parent) {
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        ReadFrame();
        emit OnFrameChanged();
    });
}

void TPictureAnimation::Start(const TPicture& picture) {
    Stop();
    FFrame = picture.Image();
    if (!picture.IsAnimated())
        return;
    FFile.close();
    FFile.setData(picture.Bytes());
    FFile.open(QIODevice::ReadOnly);
    Rewind();
    ReadFrame();
}

void TPictureAnimation::Rewind() {
    FFile.seek(0);
    FReader.setDevice(&FFile);
    FReader.setFormat("gif");
}

void TPictureAnimation::ReadFrame() {
    QImage frame = FReader.read();
    if (frame.isNull()) {
        Rewind();
        frame = FReader.read();
    }
    if (frame.isNull())
        return;
    FFrame = frame;
    const int delay = FReader.nextImageDelay();
    FTimer.start(delay < MinFrameDelayMs ? FallbackFrameDelayMs : delay);
}
