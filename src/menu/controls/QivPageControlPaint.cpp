#include "menu/controls/QivPageControl.h"

#include "foundation/graphics/Drawing.h"
#include "toolkit/text/Text.h"

#include <algorithm>

// The geometry and the look of the page control.

namespace {

constexpr int TabPaddingX = 20;
constexpr int TabPaddingY = 6;
constexpr int TitleFlags = int(Qt::AlignCenter) | Qt::TextShowMnemonic;

/// A stream may hold any number, and sums of these do not overflow.
int Bounded(int pixels) {
    return std::clamp(pixels, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

/// The outermost pixels of `rect` in `frame`, the others in `inside`.
void FillFramed(QPainter& painter, const QRect& rect, TColor frame, TColor inside) {
    painter.fillRect(rect, ToQColor(frame));
    painter.fillRect(rect.adjusted(1, 1, -1, -1), ToQColor(inside));
}

} // namespace

void TQivPageControl::SetTabPosition(TFlatTabPosition position) {
    if (position == FTabPosition)
        return;
    FTabPosition = position;
    for (TControl* child : Controls())
        child->SetTop(child->Top() + (position == tpTop ? FTabHeight : -FTabHeight));
    FrameChanged();
}

void TQivPageControl::SetTabHeight(int height) {
    FTabHeight = std::clamp(height, 0, QWIDGETSIZE_MAX);
    FrameChanged();
}

int TQivPageControl::GetTabHeightOptimal() const {
    const QFontMetrics metrics(Font().ToQFont());
    int optimal = 0;
    for (const TQivTabSheet* page : FPages)
        if (page->Visible())
            optimal = std::max(optimal, metrics.size(TitleFlags, ToLf(page->DisplayTitle())).height() + TabPaddingY);
    return optimal;
}

bool TQivPageControl::SetTabHeightOptimal() {
    const int optimal = GetTabHeightOptimal();
    if (FTabHeight == 0 || FTabHeight >= optimal)
        return false;
    SetTabHeight(optimal);
    return true;
}

QRect TQivPageControl::TabRect(int index) const {
    return TabRects().value(index);
}

QRect TQivPageControl::AlignArea() const {
    const int inset = (FShowBorder ? 1 : 0) + Bounded(FBorderWidth);
    return BodyRect().adjusted(inset, inset, -inset, -inset);
}

QRect TQivPageControl::BodyRect() const {
    return FTabPosition == tpTop ? rect().adjusted(0, FTabHeight, 0, 0) : rect().adjusted(0, 0, 0, -FTabHeight);
}

QList<QRect> TQivPageControl::TabRects() const {
    const QFont font = Font().ToQFont();
    const int top = FTabPosition == tpTop ? 0 : height() - FTabHeight;
    QList<QRect> tabs(FPages.size());
    int offset = 0;
    for (int index = 0; index < PagesCount(); ++index) {
        if (!FPages[index]->Visible())
            continue;
        const int tabWidth = MaxLineWidth(FPages[index]->DisplayTitle(), CRLF, font, true) + TabPaddingX;
        tabs[index] =
            QRect(FBiDiMode == bdRightToLeft ? width() - offset - tabWidth : offset, top, tabWidth, FTabHeight);
        offset = Bounded(offset + tabWidth + Bounded(FTabSpacing));
    }
    return tabs;
}

void TQivPageControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (std::ranges::none_of(FPages, &TQivTabSheet::Visible))
        return FillFramed(painter, rect(), FColorBorder, Color());

    PaintBody(painter);
    painter.setFont(Font().ToQFont());
    const QList<QRect> tabs = TabRects();
    for (int index = 0; index < PagesCount(); ++index)
        if (!tabs[index].isEmpty())
            PaintTab(painter, *FPages[index], tabs[index]);
}

void TQivPageControl::PaintBody(QPainter& painter) const {
    FillFramed(painter, BodyRect(), FShowBorder ? FColorBorder : Color(), Color());
}

void TQivPageControl::PaintTab(QPainter& painter, const TQivTabSheet& page, const QRect& tab) const {
    TColor textColor = FFontColorUnselected;
    if (&page == FActiveSheet) {
        textColor = Enabled() ? Font().Color : FColorUnselectedTab;
        painter.fillRect(tab, ToQColor(FShowBorder ? FColorBorder : Color()));
        // Its inside reaches over the body's frame, so that the tab is open towards its page.
        const int towardsBody = FTabPosition == tpTop ? 1 : -1;
        painter.fillRect(tab.adjusted(1, towardsBody, -1, towardsBody), ToQColor(Color()));
    } else {
        painter.fillRect(tab, ToQColor(page.TabEnabled() ? FColorUnselectedTab : FColorDisabledTab));
    }
    painter.setPen(ToQColor(textColor));
    painter.drawText(tab, TitleFlags, ToLf(page.DisplayTitle()));
}
