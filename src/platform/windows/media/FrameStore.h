#pragma once

#include <QImage>

#include <mutex>

/// Holds a video's latest picture between the thread that decodes and the one that paints.
class TFrameStore {
public:
    /// Of the bitmaps to come. As everywhere in Windows, a positive height means that the lowest line comes first.
    void SetSource(int width, int height);

    /// Takes a bitmap of 24 bits per pixel. False when it is too short.
    bool Put(QByteArrayView bitmap);

    /// False when that is the size already.
    bool SetSize(QSize size);

    QImage Frame() const;

private:
    void Stretch();

    mutable std::mutex FMutex;
    QSize FSourceSize;
    bool FBottomUp = true;
    QSize FSize;
    QImage FSource;
    QImage FFrame;
};
