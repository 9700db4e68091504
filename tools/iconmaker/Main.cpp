// Draws an SVG file in several sizes into an icon file, for the Windows programs.

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <iostream>

namespace {

constexpr quint16 IconType = 1;
constexpr quint16 BitsPerPixel = 32;
constexpr int HeaderSize = 6;
constexpr int EntrySize = 16;

QByteArray DrawPng(QSvgRenderer& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: lumid_make_icon SVG_FILE ICO_FILE SIZE...\n";
        return 2;
    }
    QList<int> sizes;
    for (int i = 3; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();

    QSvgRenderer drawing(QFile::decodeName(argv[1]));
    QSaveFile icon(QFile::decodeName(argv[2]));
    if (drawing.isValid() && icon.open(QIODevice::WriteOnly) && icon.write(DrawIcon(drawing, sizes)) > 0 &&
        icon.commit())
        return 0;
    std::cerr << "cannot turn " << argv[1] << " into " << argv[2] << '\n';
    return 1;
}
