#pragma once

#include "components/colors/Hsv.h"

#include <QImage>
#include <QWidget>

enum TGradientType { tSatLum, tHue };

/// The two areas of TZorColorPicker: the field of saturation and value for one hue, or the bar of all hues.
class TZorGraphicPanel : public QWidget {
    Q_OBJECT
public:
    TZorGraphicPanel(TGradientType type, QWidget* parent);

    /// Reports nothing.
    void SetHSL(const THSL& hsl);
    QPoint MarkerPos() const;

signals:
    void OnHSLChange(const THSL& hsl);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    THSL ValuesAt(QPoint point) const;
    void BuildBitmap();
    void Pick(const QMouseEvent& event);

    TGradientType FType;
    THSL FHSL;
    QImage FBitmap;
};
