#pragma once

#include "toolkit/components/Control.h"

/// A separator: one thin line in a shade of the parent's colour, or an embossed box or frame.
class TQivBevel : public TGraphicControl {
    Q_OBJECT

public:
    enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
    Q_ENUM(TBevelShape)
    enum TBevelStyle { bsLowered, bsRaised };
    Q_ENUM(TBevelStyle)

    explicit TQivBevel(QWidget* parent = nullptr) : TQivBevel(bsBox, parent) {}
    explicit TQivBevel(TBevelShape shape, QWidget* parent = nullptr);

    STORED_PROPERTY(TBevelShape, Shape, bsBox, ShapeChanged())
    STORED_PROPERTY(TBevelStyle, Style, bsLowered, update())

    QSize sizeHint() const override { return {2, 2}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShapeChanged();
};

using enum TQivBevel::TBevelShape;
using enum TQivBevel::TBevelStyle;
