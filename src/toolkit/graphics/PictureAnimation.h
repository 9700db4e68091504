#pragma once

#include "toolkit/graphics/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QTimer>

/// Plays an animated picture in an endless loop, holding one frame at a time.
class TPictureAnimation : public QObject {
    Q_OBJECT

public:
    explicit TPictureAnimation(QObject* parent = nullptr);

    /// Begins at the first frame. A still picture just stays at it.
    void Start(const TPicture& picture);
    void Stop() { FTimer.stop(); }

    bool IsRunning() const { return FTimer.isActive(); }
    const QImage& Frame() const { return FFrame; }

signals:
    /// For every frame after the one that Start shows.
    void OnFrameChanged();

private:
    void Rewind();
    void ReadFrame();

    QBuffer FFile;
    QImageReader FReader;
    QTimer FTimer;
    QImage FFrame;
};
