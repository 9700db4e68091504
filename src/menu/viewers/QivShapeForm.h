#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

/// Cuts a window to the shape of a bitmap: what has the colour of its bottom-left pixel is left out.
class TQivShapeForm : public QObject {
public:
    using QObject::QObject;

    /// Set it before Enabled.
    QPointer<QWidget> Form;

    /// A shaped window has no border; switching off gives it back.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    const QImage& Bitmap() const { return FBitmap; }
    void SetBitmap(const QImage& bitmap);

    /// Where the bitmap lies in the window.
    int XOffset() const { return FOffset.x(); }
    int YOffset() const { return FOffset.y(); }
    void SetXOffset(int offset);
    void SetYOffset(int offset);

private:
    void Reshape();
    void SetBorderStyle(Qt::WindowFlags style);

    bool FEnabled = false;
    QImage FBitmap;
    QPoint FOffset;
    /// Has a value while the window is shaped.
    std::optional<Qt::WindowFlags> FOldBorderStyle;
};
