#include "toolkit/graphics/Picture.h"

#include "toolkit/io/ByteReader.h"
#include "toolkit/io/Files.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

struct TKindInfo {
    TPictureKind Kind;
    const char* StoredName;
    const char* QtFormat;
    const char* Extension;
    bool StoredWithSize;
};

constexpr TKindInfo Kinds[] = {
    {pkBitmap, "TBitmap", "bmp", ".bmp", true}, {pkJpeg, "TJPEGImage", "jpeg", ".jpg", true},
    {pkPng, "TPngImage", "png", ".png", false}, {pkGif, "TGIFImage", "gif", ".gif", false},
    {pkIcon, "TIcon", "ico", ".ico", false},
};

template <typename Predicate>
const TKindInfo* FindKind(Predicate matches) {
    const auto* info = std::ranges::find_if(Kinds, matches);
    return info == std::end(Kinds) ? nullptr : info;
}

const TKindInfo* InfoOf(TPictureKind kind) {
    return FindKind([kind](const TKindInfo& info) { return info.Kind == kind; });
}

/// Reads a picture file from memory.
class TMemoryImageReader : public QImageReader {
public:
    TMemoryImageReader(const QByteArray& file, const QByteArray& format = {}, bool detectFormat = true) {
        FFile.setData(file);
        setDevice(&FFile);
        setFormat(format);
        setAutoDetectImageFormat(detectFormat);
    }
    ~TMemoryImageReader() { setDevice(nullptr); }

private:
    QBuffer FFile;
};

QImage Normalized(QImage image) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

/// Qt passes over the mask of an icon's image when that has 24 bits per pixel.
void ApplyTrueColorMask(QImage& image, const QByteArray& icon, int imageNumber) {
    constexpr int FirstOffsetAt = 18;
    constexpr int EntrySize = 16;
    constexpr int InfoHeaderSize = 40;
    constexpr int BitCountAt = 14;
    constexpr int TrueColorBits = 24;
    const auto rowSize = [&](int bits) { return (qsizetype(image.width()) * bits + 31) / 32 * 4; };

    const qsizetype offsetAt = FirstOffsetAt + qsizetype(imageNumber) * EntrySize;
    if (image.isNull() || offsetAt + qsizetype(sizeof(quint32)) > icon.size())
        return;
    const qsizetype header = qFromLittleEndian<quint32>(icon.constData() + offsetAt);
    const qsizetype mask = header + InfoHeaderSize + rowSize(TrueColorBits) * image.height();
    if (mask + rowSize(1) * image.height() > icon.size() || icon[header] != InfoHeaderSize ||
        icon[header + BitCountAt] != TrueColorBits)
        return;

    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (icon[mask + rowSize(1) * y + x / 8] & 0x80 >> x % 8)
                image.setPixel(x, image.height() - 1 - y, 0);
}

QImage Decode(const QByteArray& file, const TKindInfo& info, bool detectFormat) {
    TMemoryImageReader reader(file, info.QtFormat, detectFormat);
    const auto read = [&] {
        QImage image = reader.read();
        if (info.Kind == pkIcon)
            ApplyTrueColorMask(image, file, reader.currentImageNumber());
        return image;
    };
    QImage best = read();
    // An icon holds several sizes and depths, usually the poorest first.
    while (info.Kind == pkIcon && !best.isNull() && reader.jumpToNextImage()) {
        const QImage next = read();
        if (next.isNull())
            break;
        if (next.width() >= best.width())
            best = next;
    }
    return Normalized(best);
}

QImage Decode(const QByteArray& file, const TKindInfo& info) {
    // Detecting the format would first load every picture plug-in to ask it, which costs a program start as much as
    // the rest of its window. Only a file that is not of the kind it was stored as takes that way.
    QImage image = Decode(file, info, false);
    return image.isNull() ? Decode(file, info, true) : image;
}

QByteArray Encode(const QImage& image, const char* format) {
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

QByteArray WithSize(const QByteArray& file) {
    QByteArray result;
    AppendLittleEndian<qint32>(result, static_cast<qint32>(file.size()));
    return result + file;
}

} // namespace

/// Either of Bytes and Image is made from the other when it is first asked for.
struct TPicture::TData {
    TPictureKind Kind = pkNone;
    /// For an unknown kind, the whole stored value.
    std::optional<QByteArray> Bytes;
    std::optional<QImage> Image;
    std::optional<bool> Animated;
};

TPicture::TPicture(TPictureKind kind, const QByteArray& bytes) : FData(std::make_shared<TData>(TData{kind, bytes})) {}

TPicture::TPicture(const QImage& image) {
    if (!image.isNull())
        FData = std::make_shared<TData>(TData{image.hasAlphaChannel() ? pkPng : pkBitmap, {}, Normalized(image)});
}

TPicture TPicture::FromBytes(const QByteArray& file) {
    TMemoryImageReader reader(file);
    const QByteArray format = reader.format();
    const auto* info = FindKind([&](const TKindInfo& kind) { return format == kind.QtFormat; });
    TPicture picture = info ? TPicture(info->Kind, file) : TPicture(reader.read());
    if (picture.IsEmpty())
        throw EInvalidGraphic("Das Bild ist beschädigt oder hat ein unbekanntes Format.");
    return picture;
}

TPicture TPicture::FromFile(const QString& fileName) {
    return FromBytes(ReadFileBytes(fileName));
}

TPicture TPicture::FromStored(const QByteArray& data) {
    if (data.isEmpty())
        return {};
    TByteReader reader(data);
    const QByteArray name = reader.ReadBytes(reader.Read<quint8>());
    if (name.isEmpty())
        return {};
    const auto* info =
        FindKind([&](const TKindInfo& kind) { return name.compare(kind.StoredName, Qt::CaseInsensitive) == 0; });
    if (!info)
        return {pkUnknown, data};
    return {info->Kind, reader.ReadBytes(info->StoredWithSize ? reader.Read<qint32>() : reader.Remaining())};
}

QByteArray TPicture::ToStored() const {
    const auto* info = InfoOf(Kind());
    if (!info)
        return Bytes();
    const QByteArray name = info->StoredName;
    return static_cast<char>(name.size()) + name + (info->StoredWithSize ? WithSize(Bytes()) : Bytes());
}

TPictureKind TPicture::Kind() const {
    return FData ? FData->Kind : pkNone;
}

QByteArray TPicture::Bytes() const {
    if (!FData)
        return {};
    if (!FData->Bytes)
        FData->Bytes = Encode(*FData->Image, InfoOf(Kind())->QtFormat);
    return *FData->Bytes;
}

QString TPicture::Extension() const {
    const auto* info = InfoOf(Kind());
    return info ? info->Extension : QString();
}

void TPicture::SaveToFile(const QString& fileName) const {
    WriteFileBytes(fileName, Bytes());
}

QImage TPicture::Image() const {
    const auto* info = InfoOf(Kind());
    if (!info)
        return {};
    if (!FData->Image)
        FData->Image = Decode(*FData->Bytes, *info);
    return *FData->Image;
}

QImage TPicture::TransparentImage() const {
    const QImage image = Image();
    if (image.isNull() || image.hasAlphaChannel())
        return image;
    return WithTransparentColor(image, FromQColor(image.pixelColor(0, image.height() - 1)));
}

bool TPicture::IsAnimated() const {
    if (Kind() != pkGif)
        return false;
    if (!FData->Animated)
        FData->Animated = TMemoryImageReader(Bytes(), "gif").imageCount() > 1;
    return *FData->Animated;
}

bool TPicture::operator==(const TPicture& other) const {
    if (FData == other.FData)
        return true;
    if (Kind() != other.Kind())
        return false;
    if (!FData->Bytes && !other.FData->Bytes)
        return Image() == other.Image();
    return Bytes() == other.Bytes();
}

QImage WithTransparentColor(const QImage& image, TColor key) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    if (key == clNone)
        return result;
    const QRgb opaqueKey = ToQColor(key).rgb();
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        std::replace(row, row + result.width(), opaqueKey, opaqueKey & RGB_MASK);
    }
    return result;
}

QByteArray BitmapToStored(const QImage& image) {
    return WithSize(image.isNull() ? QByteArray() : Encode(image, "bmp"));
}

QImage BitmapFromStored(const QByteArray& data) {
    TByteReader reader(data);
    const QByteArray file = reader.ReadBytes(reader.Read<qint32>());
    if (file.isEmpty())
        return {};
    QImage image = Decode(file, *InfoOf(pkBitmap));
    if (image.isNull())
        throw EReadError("Die Bitmap ist ungültig.");
    return image;
}
