#include "platform/windows/media/FrameStore.h"

namespace {

constexpr qsizetype BytesPerPixel = 3;
constexpr qsizetype LineAlignment = 4;

} // namespace

void TFrameStore::SetSource(int width, int height) {
    const std::scoped_lock lock(FMutex);
    FSize = FSourceSize = QSize(width, qAbs(height));
    FBottomUp = height > 0;
}

bool TFrameStore::Put(QByteArrayView bitmap) {
    const std::scoped_lock lock(FMutex);
    const qsizetype stride = (FSourceSize.width() * BytesPerPixel + LineAlignment - 1) / LineAlignment * LineAlignment;
    if (FSourceSize.isEmpty() || bitmap.size() < stride * FSourceSize.height())
        return false;
    const QImage borrowed(reinterpret_cast<const uchar*>(bitmap.data()), FSourceSize.width(), FSourceSize.height(),
                          stride, QImage::Format_BGR888);
    FSource = borrowed.convertToFormat(QImage::Format_RGB32).mirrored(false, FBottomUp);
    Stretch();
    return true;
}

bool TFrameStore::SetSize(QSize size) {
    const std::scoped_lock lock(FMutex);
    if (size.isEmpty() || size == FSize)
        return false;
    FSize = size;
    Stretch();
    return true;
}

QImage TFrameStore::Frame() const {
    const std::scoped_lock lock(FMutex);
    return FFrame;
}

void TFrameStore::Stretch() {
    if (!FSource.isNull())
        FFrame = FSource.scaled(FSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
