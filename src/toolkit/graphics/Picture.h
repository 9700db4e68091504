#pragma once

#include "toolkit/Exception.h"
#include "toolkit/graphics/Color.h"

#include <QImage>

#include <memory>

/// Data that is no picture in any format that we read.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

enum TPictureKind { pkNone, pkBitmap, pkJpeg, pkPng, pkGif, pkIcon, pkUnknown };

/// A picture that remembers the file it came from, so that saving never encodes it a second time.
/// It is an immutable value: copies are cheap and share the decoded pixels.
class TPicture {
public:
    TPicture() = default;
    /// A bitmap, or a PNG when the image has an alpha channel.
    explicit TPicture(const QImage& image);

    /// The format is told by the content; one that has no kind of its own is converted. Throws EInvalidGraphic.
    static TPicture FromBytes(const QByteArray& file);
    /// Also throws EInOutError.
    static TPicture FromFile(const QString& fileName);

    /// The value of a picture property in a component stream. An unknown kind or a damaged file shows nothing,
    /// but is written back as it came. Throws EReadError.
    static TPicture FromStored(const QByteArray& data);
    QByteArray ToStored() const;

    TPictureKind Kind() const;
    /// The picture's file, and the extension (with its point) that suits it.
    QByteArray Bytes() const;
    QString Extension() const;
    /// Writes Bytes(), whatever the name's extension. Throws EInOutError.
    void SaveToFile(const QString& fileName) const;

    /// The first frame, as RGB32 or ARGB32; null when there is nothing to show.
    QImage Image() const;
    /// Image(), see-through where its own alpha channel says so, or else where it has its bottom-left colour.
    QImage TransparentImage() const;

    bool IsEmpty() const { return Image().isNull(); }
    int Width() const { return Image().width(); }
    int Height() const { return Image().height(); }
    QSize Size() const { return Image().size(); }

    /// A GIF of more than one frame; TPictureAnimation plays it.
    bool IsAnimated() const;

    bool operator==(const TPicture& other) const;

private:
    struct TData;
    TPicture(TPictureKind kind, const QByteArray& bytes);

    std::shared_ptr<TData> FData;
};
Q_DECLARE_METATYPE(TPicture)

/// `image` as ARGB32, with every pixel of the colour `key` see-through. clNone is the colour of no pixel.
QImage WithTransparentColor(const QImage& image, TColor key);

/// The value of a plain bitmap property (a QImage) in a component stream. Reading throws EReadError.
QByteArray BitmapToStored(const QImage& image);
QImage BitmapFromStored(const QByteArray& data);
