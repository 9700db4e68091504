#pragma once

#include <QByteArray>
#include <QImage>

/// An opaque picture of one colour.
inline QImage FilledImage(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// A GIF file of one pixel that is red, then blue, for 20 ms each. It does not ask to be repeated.
inline QByteArray RedThenBlueGif() {
    return QByteArray::fromHex("474946383961 0100 0100 800000 ff0000 0000ff"
                               "21f904 00 0200 00 00  2c 0000 0000 0100 0100 00  02 02 4401 00"
                               "21f904 00 0200 00 00  2c 0000 0000 0100 0100 00  02 02 4c01 00  3b");
}
