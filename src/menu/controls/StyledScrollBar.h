#pragma once

#include "toolkit/graphics/Color.h"

#include <QScrollBar>
#include <QStyle>

/// The stored settings of one scroll bar.
struct TControlScrollBar {
    Q_GADGET
    Q_PROPERTY(TColor Color MEMBER Color)
    Q_PROPERTY(TScrollBarStyle Style MEMBER Style)
    Q_PROPERTY(bool Tracking MEMBER Tracking)
    Q_PROPERTY(bool Visible MEMBER Visible)

public:
    /// Raised, flat, or flat with the part under the mouse lit.
    enum TScrollBarStyle { ssRegular, ssFlat, ssHotTrack };
    Q_ENUM(TScrollBarStyle)

    bool operator==(const TControlScrollBar&) const = default;

    /// Of the track.
    TColor Color = clBtnHighlight;
    TScrollBarStyle Style = ssRegular;
    /// The content follows the thumb while it is dragged.
    bool Tracking = false;
    /// The bar appears when the content needs it.
    bool Visible = true;
};

using TScrollBarStyle = TControlScrollBar::TScrollBarStyle;
using enum TControlScrollBar::TScrollBarStyle;

/// A scroll bar in the colour and style that a menu's author has chosen, whatever the desktop's theme.
class TStyledScrollBar : public QScrollBar {
public:
    explicit TStyledScrollBar(QWidget* parent = nullptr);

    void Apply(const TControlScrollBar& settings);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPart(QPainter& painter, const QRect& rect, bool hot) const;

    TControlScrollBar FSettings;
};
