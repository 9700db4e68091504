#include "menu/controls/JixTreeView.h"

#include "foundation/graphics/Drawing.h"
#include "foundation/graphics/Geometry.h"
#include "menu/controls/JixTree.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

constexpr int Indent = 18;
constexpr int IconGap = 2;
constexpr int TextMargin = 4;
constexpr int ButtonSide = 9;

} // namespace

/// Only tells the view how high its rows are.
class TJixTreeView::TRowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override {
        return {0, Height};
    }

    int Height = 0;
};

TJixTreeView::TJixTreeView(TJixTree& control)
    : TContentTreeView(*new TContentTree), FControl(control), FDelegate(new TRowHeightDelegate(this)) {
    Tree().setParent(this);
    setItemDelegate(FDelegate);
    setFrameShape(NoFrame);
    setIndentation(Indent);
}

void TJixTreeView::SetRowHeight(int height) {
    FDelegate->Height = height;
    doItemsLayout();
}

void TJixTreeView::paintEvent(QPaintEvent* event) {
    if (FControl.ShowBackground() && !FControl.Background().IsEmpty())
        QPainter(viewport()).fillRect(event->rect(), FControl.Background().Image());
    TContentTreeView::paintEvent(event);
}

void TJixTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const {
    const TContentNode& node = *TContentTree::NodeAt(index);
    const QRect item = visualRect(index);
    const QRect branch(item.left() - Indent, item.top(), Indent, item.height());
    if (FControl.ShowTreeLines())
        DrawLines(*painter, node, branch);
    if (node.ChildCount() > 0)
        DrawButton(*painter, node, branch);

    const QImage icon = Tree().Images().Image(node.Data.ImageIndex);
    painter->drawImage(item.left(), CenterRectIn(icon.rect(), item).top(), icon);
    DrawLabel(*painter, node, LabelRect(node, item));
}

// The background picture and the dots of the lines stay in place, so scrolling cannot just shift pixels.
void TJixTreeView::scrollContentsBy(int dx, int dy) {
    TContentTreeView::scrollContentsBy(dx, dy);
    viewport()->update();
}

void TJixTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    TContentTreeView::currentChanged(current, previous);
    emit FControl.OnFocusChanged(TContentTree::NodeAt(current));
}

void TJixTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    TContentNode* node = NodeAt(position);
    const QRect item = visualRect(Tree().IndexOf(node));
    const bool onIconOrText = node && item.contains(position) && position.x() <= LabelRect(*node, item).right();
    TContentTreeView::mouseDoubleClickEvent(event);
    if (onIconOrText && event->button() == Qt::LeftButton)
        emit FControl.OnNodeDblClick(node);
}

void TJixTreeView::keyPressEvent(QKeyEvent* event) {
    TContentTreeView::keyPressEvent(event);
    emit FControl.OnKeyDown(event->key(), event->modifiers());
}

QRect TJixTreeView::LabelRect(const TContentNode& node, const QRect& item) const {
    const TImageList& images = Tree().Images();
    const int left = item.left() + (images.HasIndex(node.Data.ImageIndex) ? images.Width() + IconGap : 0);
    const int textWidth = fontMetrics().size(Qt::TextSingleLine, node.Data.Caption).width();
    return QRect(left, item.top(), textWidth + 2 * TextMargin, item.height()) & item;
}

void TJixTreeView::DrawLines(QPainter& painter, const TContentNode& node, QRect branch) const {
    const QBrush dots(ToQColor(FControl.Colors().TreeLineColor), Qt::Dense4Pattern);
    const QPoint joint = branch.center();
    const bool isFirstOfAll = &node == Tree().First();
    painter.fillRect(QRect(joint, QPoint(branch.right(), joint.y())), dots);
    painter.fillRect(QRect(QPoint(joint.x(), isFirstOfAll ? joint.y() : branch.top()),
                           QPoint(joint.x(), node.NextSibling() ? branch.bottom() : joint.y())),
                     dots);
    for (const TContentNode* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        branch.translate(-Indent, 0);
        if (ancestor->NextSibling())
            painter.fillRect(branch.center().x(), branch.top(), 1, branch.height(), dots);
    }
}

void TJixTreeView::DrawButton(QPainter& painter, const TContentNode& node, const QRect& branch) const {
    QRect button(0, 0, ButtonSide, ButtonSide);
    button.moveCenter(branch.center());
    painter.fillRect(button, ToQColor(FControl.Colors().TreeLineColor));
    painter.fillRect(button.adjusted(1, 1, -1, -1), ToQColor(FControl.Color()));

    const QColor signColor = ToQColor(FControl.Font().Color);
    const QRect sign = button.adjusted(2, 2, -2, -2);
    painter.fillRect(sign.left(), sign.center().y(), sign.width(), 1, signColor);
    if (!node.Expanded())
        painter.fillRect(sign.center().x(), sign.top(), 1, sign.height(), signColor);
}

void TJixTreeView::DrawLabel(QPainter& painter, const TContentNode& node, const QRect& label) const {
    TColor textColor = FControl.Enabled() ? FControl.Font().Color : clGrayText;
    if (IsSelected(&node)) {
        const TTreeColors& colors = FControl.Colors();
        const bool focused = hasFocus();
        painter.fillRect(label,
                         ToQColor(focused ? colors.FocusedSelectionBorderColor : colors.UnfocusedSelectionBorderColor));
        painter.fillRect(label.adjusted(1, 1, -1, -1),
                         ToQColor(focused ? colors.FocusedSelectionColor : colors.UnfocusedSelectionColor));
        textColor = focused ? FControl.FontColorFocusedSel() : FControl.FontColorUnfocusedSel();
    } else if (hasFocus() && &node == FocusedNode() && !label.isEmpty()) {
        DrawFocusRectPoints(painter, label.topLeft(), label.bottomRight());
    }

    // Rounding must not cut a caption that has room, so only the row's end counts as its limit.
    const QRect text(label.topLeft() + QPoint(TextMargin, 0), QPoint(viewport()->width() - 1, label.bottom()));
    painter.setPen(ToQColor(textColor));
    painter.setFont(font());
    painter.drawText(text, int(Qt::AlignVCenter) | Qt::TextSingleLine,
                     fontMetrics().elidedText(node.Data.Caption, Qt::ElideRight, text.width()));
}
