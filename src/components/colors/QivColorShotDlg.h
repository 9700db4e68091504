#pragma once

#include "components/screen/FrozenScreenDlg.h"
#include "toolkit/graphics/Color.h"

class QLabel;
class TColorSwatch;

/// The eyedropper: a click takes the colour of a pixel of the screen, and a drag the average of a rectangle.
class TQivColorShotDlg : public TFrozenScreenDlg {
    Q_OBJECT
public:
    TQivColorShotDlg();

    /// The result, once Execute has given true.
    TColor PickColor() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Magnify(QPoint pixel);

    QWidget* FMiniPanel;
    TColorSwatch* FPreview;
    QLabel* FMagnifier;
};
