#include "support/Clips.h"

#include "support/Test.h"

#include <QProcess>

namespace {

QString Encode(QStringList arguments, double seconds, const QString& path) {
    arguments << "-t" << QString::number(seconds) << "-v"
              << "error"
              << "-nostdin"
              << "-y" << path;
    EXPECT_EQ(QProcess::execute("ffmpeg", arguments), 0);
    return path;
}

const QStringList Tone = {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100"};

} // namespace

QString MakeVideo(const QString& path, const TClip& clip) {
    const QString colors = QString("color=size=2x2:rate=%1,format=gbrp,"
                                   "geq=r='255*eq(mod(floor(T),3),0)':g='255*eq(mod(floor(T),3),1)':"
                                   "b='255*eq(mod(floor(T),3),2)',scale=%2:%3,setsar=1,format=yuv420p")
                               .arg(clip.FramesPerSec)
                               .arg(clip.Size.width())
                               .arg(clip.Size.height());
    return Encode(QStringList{"-f", "lavfi", "-i", colors} + Tone + QStringList{"-c:a", "pcm_s16le"}, clip.Seconds,
                  path);
}

QString MakeTone(const QString& path, double seconds) {
    return Encode(Tone, seconds, path);
}

QString ClipColor(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QColor color = picture.pixelColor(picture.rect().center());
    const auto isNear = [&](QColor pure) {
        constexpr int tolerance = 100;
        return qAbs(color.red() - pure.red()) + qAbs(color.green() - pure.green()) + qAbs(color.blue() - pure.blue()) <
               tolerance;
    };
    return isNear(Qt::red) ? "red" : isNear(Qt::green) ? "green" : isNear(Qt::blue) ? "blue" : "";
}
