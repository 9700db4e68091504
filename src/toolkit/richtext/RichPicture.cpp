#include "toolkit/richtext/RichPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

/// Empty for what is no picture, and for an SVG drawing: that can name files on this computer, which Qt would load.
QByteArray KindOf(const QByteArray& file) {
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray kind = QImageReader::imageFormat(&buffer);
    return kind.startsWith("svg") ? QByteArray() : kind;
}

} // namespace

std::optional<QTextImageFormat> PictureFormat(const QByteArray& file) {
    const QByteArray kind = KindOf(file);
    if (kind.isEmpty())
        return std::nullopt;

    QTextImageFormat format;
    format.setName(QString::fromLatin1("data:image/" + kind + ";base64," + file.toBase64()));
    return format;
}

std::optional<QTextImageFormat> PictureFormat(const QImage& image) {
    return PictureFormat(ToPngFile(image));
}

bool IsPictureAddress(QStringView address) {
    return address.startsWith(u"data:image/");
}

bool IsGifAddress(QStringView address) {
    return address.startsWith(u"data:image/gif;");
}

QByteArray PictureBytes(QStringView address) {
    if (!IsPictureAddress(address))
        return {};
    const QByteArray file = QByteArray::fromBase64(address.sliced(address.indexOf(u',') + 1).toLatin1());
    return KindOf(file).isEmpty() ? QByteArray() : file;
}

QByteArray ToPngFile(const QImage& image) {
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}
