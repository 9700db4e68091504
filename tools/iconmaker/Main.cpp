// Draws an SVG file in several sizes: into an icon file for the Windows programs, or into one file of bare pixels for
// each size, which the programs take without drawing the SVG or looking for a picture decoder at start.

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <algorithm>
#include <iostream>

namespace {

constexpr quint16 IconType = 1;
constexpr quint16 BitsPerPixel = 32;
constexpr int HeaderSize = 6;
constexpr int EntrySize = 16;

QImage Draw(QSvgRenderer& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    return image;
}

QByteArray DrawPng(QSvgRenderer& drawing, int size) {
    QBuffer png;
    Draw(drawing, size).save(&png, "PNG");
    return png.data();
}

/// The rows of premultiplied ARGB pixels, top down, each pixel a 32-bit number in the machine's byte order.
QByteArray DrawPixels(QSvgRenderer& drawing, int size) {
    const QImage image = Draw(drawing, size);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

QByteArray DrawIcon(QSvgRenderer& drawing, const QList<int>& sizes) {
    QByteArray directory;
    QByteArray pictures;
    QDataStream out(&directory, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << IconType << quint16(sizes.size());
    for (const int size : sizes) {
        const QByteArray png = DrawPng(drawing, size);
        const quint32 offset = HeaderSize + EntrySize * sizes.size() + pictures.size();
        // A size of 256 is written as 0. No palette, one plane.
        out << quint8(size) << quint8(size) << quint16(0) << quint16(1) << BitsPerPixel << quint32(png.size())
            << offset;
        pictures += png;
    }
    return directory + pictures;
}

bool Write(const QString& fileName, const QByteArray& content) {
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

/// "<folder>/<size>.argb" for each size.
bool WritePixels(QSvgRenderer& drawing, const QString& folder, const QList<int>& sizes) {
    return std::ranges::all_of(
        sizes, [&](int size) { return Write(QString("%1/%2.argb").arg(folder).arg(size), DrawPixels(drawing, size)); });
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: lumid_make_icon SVG_FILE ICO_FILE|PIXEL_FOLDER SIZE...\n";
        return 2;
    }
    QList<int> sizes;
    for (int i = 3; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();

    QSvgRenderer drawing(QFile::decodeName(argv[1]));
    const QString target = QFile::decodeName(argv[2]);
    const bool written = target.endsWith(".ico") ? Write(target, DrawIcon(drawing, sizes))
                                                 : QDir().mkpath(target) && WritePixels(drawing, target, sizes);
    if (drawing.isValid() && written)
        return 0;
    std::cerr << "cannot turn " << argv[1] << " into " << argv[2] << '\n';
    return 1;
}
