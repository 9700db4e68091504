#pragma once

#include <QImage>
#include <QString>

// Real media files, made with ffmpeg. The extension of `path` chooses the format; each routine returns `path`.

struct TClip {
    QSize Size{64, 48};
    double Seconds = 3;
    int FramesPerSec = 10;
};

/// A video with a tone. Its seconds are red, green and blue in turn.
QString MakeVideo(const QString& path, const TClip& clip = {});
QString MakeTone(const QString& path, double seconds);

/// "red", "green" or "blue" for a picture whose middle shows such a video, else empty.
QString ClipColor(const QImage& picture);
