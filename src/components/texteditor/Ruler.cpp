#include "components/texteditor/Ruler.h"

#include "components/texteditor/Formatting.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextList>

namespace {

constexpr int RulerHeight = 24;
constexpr int BandMargin = 4;
constexpr int MarkerSize = 5;
constexpr int GrabSlack = 2;
constexpr int TicksPerCm = 4;
constexpr double TickPixels = PixelsPerCm / TicksPerCm;
constexpr double MinTextWidth = PixelsPerCm;
constexpr int NumberPixels = 10;

double Snapped(double pixels) {
    return std::round(pixels / TickPixels) * TickPixels;
}

} // namespace

TRuler::TRuler(QTextEdit& editor) : FEditor(editor) {
    setFixedHeight(RulerHeight);
    setStatusTip("Einzüge ziehen; ein Klick setzt einen Tabstopp, Herausziehen entfernt ihn");
    const auto repaint = [this] { update(); };
    connect(&editor, &QTextEdit::cursorPositionChanged, this, repaint);
    connect(editor.document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, repaint);
    connect(editor.horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

TRuler::TSpan TRuler::Span() const {
    const QTextBlock block = FEditor.textCursor().block();
    const QRectF room =
        ParagraphRoom(block).translated(FEditor.viewport()->x() - FEditor.horizontalScrollBar()->value(), 0);
    const int levels = block.blockFormat().indent() + (block.textList() ? block.textList()->format().indent() : 0);
    return {room.left(), room.right(), room.left() + levels * FEditor.document()->indentWidth()};
}

QList<TRuler::TMarker> TRuler::Markers() const {
    const TSpan span = Span();
    const QTextBlockFormat format = FEditor.textCursor().blockFormat();
    const double left = span.IndentOrigin + format.leftMargin();
    QList<TMarker> markers = {{mkFirstLine, qRound(left + format.textIndent())},
                              {mkLeft, qRound(left)},
                              {mkRight, qRound(span.Right - format.rightMargin())}};
    for (int index = 0; const QTextOption::Tab& tab : format.tabPositions())
        markers.append({mkTab, qRound(span.Left + tab.position), index++});
    return markers;
}

QPolygon TRuler::Shape(const TMarker& marker) const {
    constexpr int Size = MarkerSize;
    constexpr int Bottom = RulerHeight - 2;
    QPolygon shape;
    if (marker.Kind == mkTab)
        shape = QList<QPoint>{{0, Bottom - 9},    {1, Bottom - 9},    {1, Bottom - 4},
                              {Size, Bottom - 4}, {Size, Bottom - 3}, {0, Bottom - 3}};
    else if (marker.Kind == mkFirstLine)
        shape = QList<QPoint>{{-Size, 1}, {Size, 1}, {Size, 4}, {0, 4 + Size}, {-Size, 4}};
    else
        shape = QList<QPoint>{
            {-Size, Bottom}, {Size, Bottom}, {Size, Bottom - 3}, {0, Bottom - 3 - Size}, {-Size, Bottom - 3}};
    return shape.translated(marker.X, 0);
}

void TRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintScale(painter, Span());

    QList<TMarker> markers = Markers();
    if (FDragged) {
        markers.removeIf([&](const TMarker& each) { return each.Kind == FDragged->Kind && each.Tab == FDragged->Tab; });
        markers += *FDragged;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    painter.setPen(palette().text().color());
    painter.setBrush(palette().button());
    for (const TMarker& marker : std::as_const(markers))
        painter.drawPolygon(Shape(marker));
}

void TRuler::PaintScale(QPainter& painter, const TSpan& span) const {
    const QRect band = rect().adjusted(0, BandMargin, 0, -BandMargin);
    painter.fillRect(band, palette().mid());
    painter.fillRect(QRectF(span.Left, band.top(), span.Right - span.Left, band.height()), palette().base());

    QFont numbers = font();
    numbers.setPixelSize(NumberPixels);
    painter.setFont(numbers);
    painter.setPen(palette().text().color());
    const int middle = band.center().y();
    for (int tick = 1; span.Left + tick * TickPixels < width(); ++tick) {
        const int x = qRound(span.Left + tick * TickPixels);
        const int reach = tick % 2 == 0 ? 2 : 0;
        if (tick % TicksPerCm == 0)
            painter.drawText(QRect(x, band.top(), 1, band.height()), Qt::AlignCenter | Qt::TextDontClip,
                             QString::number(tick / TicksPerCm));
        else
            painter.drawLine(x, middle - reach, x, middle + reach + 1);
    }
}

void TRuler::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    FPressX = event->pos().x();
    FDragged = TMarker{mkTab, FPressX};
    for (const TMarker& marker : Markers())
        if ((Shape(marker).boundingRect() + (QMargins() + GrabSlack)).contains(event->pos()))
            FDragged = marker;
    update();
}

void TRuler::mouseMoveEvent(QMouseEvent* event) {
    if (!FDragged)
        return;
    FDragged->X = event->pos().x();
    update();
}

void TRuler::mouseReleaseEvent(QMouseEvent* event) {
    if (!FDragged || event->button() != Qt::LeftButton)
        return;
    TMarker marker = *std::exchange(FDragged, std::nullopt);
    marker.X = event->pos().x();
    const bool isOff = !(rect() + (QMargins() + RulerHeight / 2)).contains(event->pos());
    const bool isNewStop = marker.Kind == mkTab && marker.Tab < 0;
    if (isNewStop || isOff || marker.X != FPressX)
        Apply(marker, isOff);
    update();
}

void TRuler::Apply(const TMarker& marker, bool remove) {
    const TSpan span = Span();
    const QTextBlockFormat present = FEditor.textCursor().blockFormat();
    const double room = span.Right - span.IndentOrigin - MinTextWidth;
    const double indent = std::max(0.0, std::min(Snapped(marker.X - span.IndentOrigin), room - present.rightMargin()));

    QTextBlockFormat changes;
    if (marker.Kind == mkFirstLine) {
        changes.setTextIndent(indent - present.leftMargin());
    } else if (marker.Kind == mkLeft) {
        // The first line goes along, but not beyond the edge.
        changes.setLeftMargin(indent);
        changes.setTextIndent(std::max(present.textIndent(), -indent));
    } else if (marker.Kind == mkRight) {
        changes.setRightMargin(std::max(0.0, std::min(Snapped(span.Right - marker.X), room - present.leftMargin())));
    } else {
        QList<QTextOption::Tab> tabs = present.tabPositions();
        QTextOption::Tab tab = marker.Tab >= 0 ? tabs.takeAt(marker.Tab) : QTextOption::Tab();
        tab.position = Snapped(marker.X - span.Left);
        if (!remove && tab.position > 0 && !tabs.contains(tab))
            tabs += tab;
        std::ranges::sort(tabs, {}, &QTextOption::Tab::position);
        changes.setTabPositions(tabs);
    }
    ChangeParagraphs(FEditor.textCursor(), [&](QTextBlockFormat& format) { format.merge(changes); });
}
