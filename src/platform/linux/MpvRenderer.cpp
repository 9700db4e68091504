#include "platform/linux/MpvRenderer.h"

#include <utility>

TMpvRenderer::TMpvRenderer(TMpv& mpv, std::function<void()> onFrame) : FOnFrame(std::move(onFrame)) {
    char software[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, software}, {}};
    if (MpvApi()->CreateRenderer(&FContext, mpv.Handle(), params) < 0)
        return;
    const auto request = [](void* requests) { static_cast<QSemaphore*>(requests)->release(); };
    MpvApi()->SetRenderCallback(FContext, request, &FRequests);
    FThread = std::thread(&TMpvRenderer::Run, this);
}

TMpvRenderer::~TMpvRenderer() {
    if (!FContext)
        return;
    FStopping = true;
    FRequests.release();
    FThread.join();
    MpvApi()->FreeRenderer(FContext);
}

void TMpvRenderer::SetSize(QSize size) {
    const QMutexLocker lock(&FMutex);
    if (std::exchange(FSize, size) != size)
        FRequests.release();
}

QImage TMpvRenderer::Frame() const {
    const QMutexLocker lock(&FMutex);
    return FFrame;
}

void TMpvRenderer::Run() {
    while (true) {
        FRequests.acquire(qMax(1, FRequests.available()));
        if (FStopping)
            return;

        QMutexLocker lock(&FMutex);
        const QSize size = FSize;
        lock.unlock();
        QImage frame = Draw(size);
        if (frame.isNull())
            continue;
        lock.relock();
        FFrame = std::move(frame);
        QMetaObject::invokeMethod(this, FOnFrame, Qt::QueuedConnection);
    }
}

QImage TMpvRenderer::Draw(QSize size) {
    // mpv has to be told of a frame that is not drawn as well, or it would wait for it.
    QImage image(size.expandedTo({1, 1}), QImage::Format_RGBX8888);
    if (image.isNull())
        return {};
    int extent[] = {image.width(), image.height()};
    char format[] = "rgb0";
    size_t stride = image.bytesPerLine();
    int skip = size.isEmpty();
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, extent},       {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},    {MPV_RENDER_PARAM_SW_POINTER, image.bits()},
                                 {MPV_RENDER_PARAM_SKIP_RENDERING, &skip}, {}};
    if (MpvApi()->Render(FContext, params) < 0 || skip)
        return {};

    // mpv leaves the fourth byte undefined, while Qt relies on it being opaque; converting from a format with
    // alpha sets it, in place.
    image.reinterpretAsFormat(QImage::Format_RGBA8888);
    image.convertTo(QImage::Format_ARGB32);
    image.convertTo(QImage::Format_RGB32);
    return image;
}
