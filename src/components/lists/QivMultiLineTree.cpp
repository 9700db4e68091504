#include "components/lists/QivMultiLineTree.h"

#include "foundation/widgets/ListViews.h"
#include "toolkit/graphics/Color.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int HeaderHeight = 23;
constexpr int RowPadding = 5;
constexpr int TopMargin = 2;
constexpr int SideMargin = 4;

/// Breaks the text into lines, a long path too, and returns their height.
int Wrap(QTextLayout& layout, const QStyleOptionViewItem& cell, int width) {
    QTextOption wrapping(cell.displayAlignment & Qt::AlignHorizontal_Mask);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(QString(cell.text).remove(u'\r'));
    layout.setFont(cell.font);
    layout.setTextOption(wrapping);

    int height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPoint(0, height));
        height += cell.fontMetrics.height();
    }
    layout.endLayout();
    return height;
}

QRect TextRect(const QStyleOptionViewItem& cell) {
    const int icon = cell.icon.isNull() ? 0 : cell.decorationSize.width() + SideMargin;
    return cell.rect.adjusted(SideMargin + icon, TopMargin, -SideMargin, 0);
}

/// Measures and draws a cell from its top, with a grid line below.
class TWrappingDelegate : public QStyledItemDelegate {
public:
    explicit TWrappingDelegate(QTreeView* tree) : QStyledItemDelegate(tree), FTree(*tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        cell.rect.setWidth(FTree.columnWidth(index.column()));
        QTextLayout layout;
        const int iconHeight = cell.icon.isNull() ? 0 : cell.decorationSize.height();
        return {cell.rect.width(), std::max(Wrap(layout, cell, TextRect(cell).width()), iconHeight) + RowPadding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        QTextLayout layout;
        Wrap(layout, cell, TextRect(cell).width());

        painter->save();
        FTree.style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, &FTree);
        cell.icon.paint(painter, {cell.rect.topLeft() + QPoint(SideMargin, TopMargin), cell.decorationSize});
        const bool selected = cell.state.testFlag(QStyle::State_Selected);
        painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(painter, TextRect(cell).topLeft());
        painter->setPen(ToQColor(clSilver));
        painter->drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
        painter->restore();
    }

private:
    const QTreeView& FTree;
};

} // namespace

TQivMultiLineTree::TQivMultiLineTree(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setIndentation(0);
    setVerticalScrollMode(ScrollPerPixel);
    setItemDelegate(new TWrappingDelegate(this));
    header()->setSectionsMovable(false);
    header()->setMinimumHeight(HeaderHeight);
    connect(header(), &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
}

void TQivMultiLineTree::FitColumn(int index) {
    ListViewFillColumn(*this, index);
}
