#pragma once

#include "menu/controls/FramedControl.h"

/// A coloured area with a caption and two bevels, on which other controls may lie.
class TPanel : public TFramedControl {
    Q_OBJECT
public:
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)

    explicit TPanel(QWidget* parent = nullptr);

    STORED_PROPERTY(QString, Caption, {}, update())
    STORED_PROPERTY(TControl::TAlignment, Alignment, taCenter, update())
    STORED_PROPERTY(TBevelCut, BevelOuter, bvRaised, BevelsChanged())
    STORED_PROPERTY(TBevelCut, BevelInner, bvNone, BevelsChanged())
    STORED_PROPERTY(int, BevelWidth, 1, BevelsChanged())
    /// The room between the two bevels.
    STORED_PROPERTY(int, BorderWidth, 0, BevelsChanged())

    bool AcceptsControls() const override { return true; }

protected:
    QRect AlignArea() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BevelsChanged();
    QRect Inside(const QRect& rect, TBevelCut bevel) const;
    QRect InnerBevelRect() const;
    void PaintBevel(QPainter& painter, const QRect& rect, TBevelCut bevel) const;
};

using TBevelCut = TPanel::TBevelCut;
using enum TPanel::TBevelCut;
