#include "foundation/graphics/IconFile.h"

#include "foundation/graphics/Bitmaps.h"
#include "foundation/graphics/Colors.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/io/Files.h"

#include <QDataStream>

namespace {

constexpr int SmallIconSide = 16;
constexpr int IconSide = 32;
constexpr quint32 DirectorySize = 22;
constexpr quint32 InfoHeaderSize = 40;

/// By the bitmap's depth alone, not by the colours it uses. A QImage is never 4-bit; a 1-bit one is widened to it.
TPixelFormat FormatFor(const QImage& bitmap) {
    switch (bitmap.depth()) {
    case 1:
        return pf4bit;
    case 8:
        return pf8bit;
    default:
        return pf24bit;
    }
}

/// The rows from the bottom up, each padded to whole 32-bit words, with `bits` bits of `valueOf` for each pixel.
QByteArray PackRows(const QImage& icon, int bits, auto valueOf) {
    const int rowSize = (icon.width() * bits + 31) / 32 * 4;
    QByteArray rows(qsizetype(rowSize) * icon.height(), 0);
    for (int y = 0; y < icon.height(); ++y) {
        char* row = rows.data() + qsizetype(icon.height() - 1 - y) * rowSize;
        for (int x = 0; x < icon.width(); ++x) {
            const uint value = valueOf(icon.pixel(x, y));
            const int bit = x * bits;
            if (bits < 8)
                row[bit / 8] = char(row[bit / 8] | value << (8 - bits - bit % 8));
            for (int byte = 0; byte < bits / 8; ++byte)
                row[bit / 8 + byte] = char(value >> 8 * byte);
        }
    }
    return rows;
}

/// Transparent pixels are stored as black, as the format asks.
QByteArray EncodeIcon(const QImage& icon, TPixelFormat format) {
    QList<QRgb> palette;
    const QByteArray colors = PackRows(icon, format, [&](QRgb pixel) {
        pixel = qAlpha(pixel) == 0 ? 0 : pixel & RGB_MASK;
        if (format == pf24bit)
            return pixel;
        if (!palette.contains(pixel))
            palette.append(pixel);
        return uint(palette.indexOf(pixel));
    });
    palette.resize(format == pf24bit ? 0 : 1 << format);
    const QByteArray mask = PackRows(icon, 1, [](QRgb pixel) { return qAlpha(pixel) == 0; });

    const auto side = quint8(icon.width());
    const auto colorCount = quint8(format == pf4bit ? palette.size() : 0);
    const auto imageSize = quint32(colors.size() + (format == pf24bit ? 0 : mask.size()));
    const auto resourceSize = quint32(InfoHeaderSize + palette.size() * sizeof(QRgb) + colors.size() + mask.size());
    constexpr quint16 IconType = 1;
    constexpr quint16 IconCount = 1;
    constexpr quint16 Planes = 1;
    constexpr quint32 Unused = 0;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(Unused) << IconType << IconCount;
    out << side << side << colorCount << quint8(Unused) << Planes << quint16(format) << resourceSize << DirectorySize;
    out << InfoHeaderSize << qint32(side) << qint32(2 * side) << Planes << quint16(format) << Unused << imageSize;
    out << Unused << Unused << Unused << Unused;
    for (const QRgb color : std::as_const(palette))
        out << color;
    return bytes + colors + mask;
}

} // namespace

TPixelFormat SaveBitmapAsIcon(const QImage& bitmap, const QString& fileName, std::optional<QPoint> transparentAt) {
    const TPixelFormat format = FormatFor(bitmap);
    const int side = format == pf4bit ? SmallIconSide : IconSide;
    QImage icon = bitmap.isNull() ? FilledBitmap({side, side}, clWhite) : GraphicToBitmap(bitmap).scaled(side, side);
    if (transparentAt && icon.valid(*transparentAt))
        icon = WithTransparentColor(icon, PixelToColor(icon.pixel(*transparentAt)));
    WriteFileBytes(fileName, EncodeIcon(icon, format));
    return format;
}
