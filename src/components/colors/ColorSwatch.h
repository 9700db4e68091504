#pragma once

#include "toolkit/graphics/Color.h"

#include <QFrame>

/// A framed patch of one colour.
class TColorSwatch : public QFrame {
    Q_OBJECT
public:
    TColorSwatch(const QString& name, QSize size, QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TColor FColor = clBtnFace;
};
