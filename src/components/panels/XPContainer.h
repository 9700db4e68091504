#pragma once

#include "components/panels/ExpandingPanel.h"
#include "toolkit/components/StoredProperty.h"
#include "toolkit/graphics/Picture.h"

#include <QPointer>

/// A collapsible task pane with a gradient in its caption bar, in one of two sets of colours.
class TXPContainer : public TExpandingPanel {
    Q_OBJECT

public:
    explicit TXPContainer(const QString& caption = {}, QWidget* parent = nullptr);

    STORED_PROPERTY(TColor, ColorBorder, clWhite, update())

    STORED_PROPERTY(TColor, ColorGradientLeft1, clWhite, update())
    STORED_PROPERTY(TColor, ColorGradientRight1, TColor(0xF8D8CD), update())
    STORED_PROPERTY(TColor, FontColor1, TColor(0xC65D21), update())
    /// The caption's colour while the mouse is over the bar.
    STORED_PROPERTY(TColor, FontColorLight1, TColor(0xFF8E42), update())
    STORED_PROPERTY(TColor, ColorInside1, TColor(0xF7DFD6), ApplyInsideColor())
    /// The background of the collapse button; without one the whole bar serves.
    STORED_PROPERTY(TPicture, BtnPicture1, {}, update())

    STORED_PROPERTY(TColor, ColorGradientLeft2, TColor(0xB54900), update())
    STORED_PROPERTY(TColor, ColorGradientRight2, TColor(0xCD5C27), update())
    STORED_PROPERTY(TColor, FontColor2, clWhite, update())
    STORED_PROPERTY(TColor, FontColorLight2, TColor(0xFF8E42), update())
    STORED_PROPERTY(TColor, ColorInside2, TColor(0xFFF3EF), ApplyInsideColor())
    STORED_PROPERTY(TPicture, BtnPicture2, {}, update())

    STORED_PROPERTY(bool, UseColor2, false, ApplyInsideColor())
    STORED_PROPERTY(bool, ExpandPossible, true, update())
    /// The colour of the cut corners and of the strip below, unless ColorBackParent lets the parent show there.
    STORED_PROPERTY(TColor, ColorBack, clBtnFace, update())
    STORED_PROPERTY(bool, ColorBackParent, true, update())
    STORED_PROPERTY(int, BorderTop, 24, RefreshExpand())
    STORED_PROPERTY(int, BorderBottom, 0, RefreshExpand())

    /// Another panel, whose button pictures this one uses.
    TXPContainer* Master() const { return FMaster; }
    void SetMaster(TXPContainer* master);

    QSize sizeHint() const override;
    /// As wide as the caption and the widest control need.
    QSize minimumSizeHint() const override;

protected:
    QMargins ClientMargins() const override { return {1, FBorderTop, 1, FBorderBottom + 1}; }
    int CollapsedHeight() const override { return FBorderTop + FBorderBottom; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// The set of colours in use.
    struct TLook {
        TColor Left;
        TColor Right;
        TColor Inside;
        TColor Font;
        TPicture Button;
    };

    TLook Look() const;
    int NeededWidth() const;
    /// Where the button begins, or 0 without one.
    int ButtonLeft() const;
    bool CanToggleAt(const QMouseEvent& event) const;
    void ApplyInsideColor();
    void SetMouseIn(bool mouseIn);
    QRegion Outline() const;
    void PaintBar(QPainter& painter, const TLook& look) const;
    void PaintButton(QPainter& painter, const TLook& look) const;

    QPointer<TXPContainer> FMaster;
    bool FMouseIn = false;
};
