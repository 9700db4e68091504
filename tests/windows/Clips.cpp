#include "support/Clips.h"

#include "support/Test.h"

#include <QFileInfo>

// The tones come from the build, which makes them with ffmpeg; the list there names the lengths that tests ask for.
QString MakeTone(const QString& path, double seconds) {
    const QString made = QString(TONES_DIR) + u'/' + QString::number(seconds) + u'.' + QFileInfo(path).suffix().toLower();
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(made, path)) << "the build makes no tone " << made.toStdString();
    return path;
}
