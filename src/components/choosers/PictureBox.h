#pragma once

#include <QAbstractScrollArea>
#include <QImage>

/// Shows a picture in its middle: shrunk to fit, or at its own size with scroll bars and panning by mouse.
class TPictureBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPictureBox(QWidget* parent = nullptr);

    const QImage& Image() const { return FImage; }
    void SetImage(const QImage& image);

    /// A small picture is never enlarged.
    bool Fit() const { return FFit; }
    void SetFit(bool fit);

    /// Shrinks with the Lanczos filter, which is sharper and slower.
    bool HiRes() const { return FHiRes; }
    void SetHiRes(bool hiRes);

    /// Shown while there is no picture.
    void SetCaption(const QString& caption);

    /// Where the picture lies in the viewport.
    QRect ImageRect() const;

signals:
    void OnDblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize ShownSize() const;
    const QImage& ShownImage();
    void UpdateLayout();

    QImage FImage;
    QImage FShrunk;
    QString FCaption;
    QPoint FPanAnchor;
    bool FFit = true;
    bool FHiRes = false;
};
