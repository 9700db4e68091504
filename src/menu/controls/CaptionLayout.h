#pragma once

#include "toolkit/components/Control.h"

#include <QPainter>
#include <QStringList>

/// How a caption is broken into lines.
struct TCaptionFormat {
    /// "&" marks the accelerator, and "&&" is an ampersand.
    bool ShowAccelChar = true;
    bool WordWrap = false;
    /// A line that is still too wide ends in an ellipsis.
    bool EndEllipsis = false;
};

/// A caption, broken into the lines that fit a width. Even an empty one has the size of a blank.
class TCaptionLayout {
public:
    TCaptionLayout(const QString& text, const TFont& font, TCaptionFormat format, int width);

    QSize Size() const { return FSize; }

    /// Draws from the top of `rect`, each line aligned in its width. A disabled caption is engraved, in the two
    /// system edge colours instead of the font's.
    void DrawCaption(QPainter& painter, const QRect& rect, Qt::Alignment alignment, bool enabled) const;

private:
    int WidthOf(const QString& line) const;
    void AddWrapped(const QString& paragraph, int width);
    void DrawLines(QPainter& painter, QRect rect, Qt::Alignment alignment, TColor color) const;

    QFont FFont;
    QFontMetrics FMetrics;
    TColor FColor;
    int FFlags;
    QStringList FLines;
    QSize FSize{0, 0};
};

inline Qt::Alignment ToQtAlignment(TAlignment alignment) {
    return alignment == taCenter ? Qt::AlignHCenter : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
}
