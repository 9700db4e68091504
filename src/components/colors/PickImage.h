#pragma once

#include "toolkit/graphics/Color.h"

#include <QImage>
#include <QWidget>

/// A picture whose pixels are picked with the mouse. A drag that leaves it goes on along its edge.
class TPickImage : public QWidget {
    Q_OBJECT
public:
    explicit TPickImage(const QString& name, QWidget* parent = nullptr);

    /// The control takes the picture's size.
    void SetImage(const QImage& image);

signals:
    void OnPick(TColor color, QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Pick(const QMouseEvent& event);

    QImage FImage;
};

/// An upright strip with the current colour in its middle, from which the user drags towards either end.
class TColorSlider : public TPickImage {
    Q_OBJECT
public:
    explicit TColorSlider(const QString& name, QWidget* parent = nullptr);

    /// Also returns the marker to the middle.
    void SetColors(TColor top, TColor middle, TColor bottom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FMarkerRow = 0;
};
