#pragma once

#include "platform/linux/Mpv.h"

#include <QImage>
#include <QMutex>
#include <QSemaphore>

#include <atomic>
#include <functional>
#include <thread>

/// Turns the video of an mpv instance into images. It has a thread of its own because mpv waits for each frame to
/// be drawn: on the thread that also gives mpv its commands, the two would wait for each other.
class TMpvRenderer : public QObject {
public:
    /// `onFrame` runs from the event loop after Frame() has changed. `mpv` has to outlive the renderer.
    TMpvRenderer(TMpv& mpv, std::function<void()> onFrame);
    ~TMpvRenderer() override;

    /// Nothing is drawn while the size is empty.
    void SetSize(QSize size);
    QImage Frame() const;

private:
    void Run();
    QImage Draw(QSize size);

    mpv_render_context* FContext = nullptr;
    const std::function<void()> FOnFrame;
    QSemaphore FRequests;
    std::atomic<bool> FStopping = false;
    std::thread FThread;

    mutable QMutex FMutex;
    QSize FSize;
    QImage FFrame;
};
