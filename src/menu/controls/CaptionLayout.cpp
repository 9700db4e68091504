#include "menu/controls/CaptionLayout.h"

#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

TCaptionLayout::TCaptionLayout(const QString& text, const TFont& font, TCaptionFormat format, int width)
    : FFont(font.ToQFont()), FMetrics(FFont), FColor(font.Color),
      FFlags(Qt::TextExpandTabs | (format.ShowAccelChar ? Qt::TextShowMnemonic : 0)) {
    for (const QString& paragraph : TextToLines(text)) {
        if (format.WordWrap)
            AddWrapped(paragraph, width);
        else
            FLines.append(paragraph);
    }
    if (FLines.isEmpty())
        FLines.append(" ");
    for (QString& line : FLines) {
        if (format.EndEllipsis && WidthOf(line) > width)
            line = FMetrics.elidedText(line, Qt::ElideRight, width, FFlags);
        FSize.setWidth(std::max(FSize.width(), WidthOf(line)));
    }
    FSize.setHeight(static_cast<int>(FLines.size()) * FMetrics.height());
}

int TCaptionLayout::WidthOf(const QString& line) const {
    return FMetrics.size(FFlags, line).width();
}

void TCaptionLayout::AddWrapped(const QString& paragraph, int width) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0;
    const auto lineUpTo = [&](qsizetype end) {
        return TrimRight(QStringView(paragraph).sliced(lineStart, end - lineStart));
    };
    for (qsizetype next = breaks.toNextBoundary(); next > 0; next = breaks.toNextBoundary()) {
        if (lineEnd > lineStart && WidthOf(lineUpTo(next)) > width) {
            FLines.append(lineUpTo(lineEnd));
            lineStart = lineEnd;
        }
        lineEnd = next;
    }
    FLines.append(lineUpTo(paragraph.size()));
}

void TCaptionLayout::DrawCaption(QPainter& painter, const QRect& rect, Qt::Alignment alignment, bool enabled) const {
    painter.save();
    painter.setFont(FFont);
    if (!enabled)
        DrawLines(painter, rect.translated(1, 1), alignment, clBtnHighlight);
    DrawLines(painter, rect, alignment, enabled ? FColor : clBtnShadow);
    painter.restore();
}

void TCaptionLayout::DrawLines(QPainter& painter, QRect rect, Qt::Alignment alignment, TColor color) const {
    painter.setPen(ToQColor(color));
    rect.setHeight(FMetrics.height());
    for (const QString& line : FLines) {
        painter.drawText(rect, FFlags | Qt::TextDontClip | alignment.toInt(), line);
        rect.translate(0, FMetrics.height());
    }
}
