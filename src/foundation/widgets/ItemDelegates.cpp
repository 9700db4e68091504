#include "foundation/widgets/ItemDelegates.h"

#include "foundation/graphics/Colors.h"
#include "foundation/graphics/Drawing.h"
#include "toolkit/io/FileNames.h"

#include <algorithm>

namespace {

constexpr int Gap = 3;
constexpr int IconSide = 16;
constexpr int TextIndent = 24;
constexpr int StripWidth = 6;
constexpr int StripIndent = 11;

bool IsSelected(const QStyleOptionViewItem& option) {
    return option.state.testFlag(QStyle::State_Selected);
}

void FillItem(QPainter& painter, const QStyleOptionViewItem& option, bool highlighted) {
    painter.fillRect(option.rect, highlighted ? option.palette.highlight() : option.palette.base());
    painter.setPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(option.font);
}

QImage PictureOf(const QModelIndex& index, const TImageItemLook& look) {
    if (look.Images)
        return look.Images->Image(index.row());
    if (!look.Bitmap.isNull())
        return look.Bitmap;
    return index.data(Qt::DecorationRole).value<QIcon>().pixmap(IconSide).toImage();
}

int TextBlockHeight(const QStyleOptionViewItem& option, const TImageItemLook& look) {
    const int lineHeight = option.fontMetrics.height();
    return look.SecondLine ? 2 * lineHeight + Gap : lineHeight;
}

int IndentOf(const TImageItemLook& look) {
    return look.UseColors ? StripIndent : 0;
}

void MarkFocus(QPainter& painter, const QRect& item) {
    painter.fillRect(QRect(item.topLeft(), QSize(StripWidth, item.height())),
                     ToQColor(BlendColors(clGreen, clWhite, 50)));
    DrawFocusRectPoints(painter, item.topLeft(), item.bottomRight());
}

} // namespace

void TSeparatorItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    painter->save();
    if (!DrawComboSeparatorItem(*painter, option, index))
        DrawComboItemText(*painter, option, index);
    painter->restore();
}

bool DrawComboSeparatorItem(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    FillItem(painter, option, IsSelected(option));
    if (!index.data().toString().isEmpty())
        return false;
    const int y = option.rect.top() + option.rect.height() / 2;
    painter.drawLine(option.rect.left(), y, option.rect.right(), y);
    return true;
}

void DrawComboItemText(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    FillItem(painter, option, IsSelected(option));
    painter.drawText(option.rect.adjusted(2, 1, 0, 0), Qt::TextSingleLine, index.data().toString());
}

void DrawImageListItem(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                       const TImageItemLook& look) {
    const QRect& item = option.rect;
    const auto topOf = [&](int height) { return item.top() + (look.Center ? (item.height() - height) / 2 : Gap); };
    const bool highlighted = IsSelected(option) && !look.UseColors;
    const int left = item.left() + IndentOf(look);

    painter.save();
    FillItem(painter, option, highlighted);
    painter.drawImage(left + Gap, topOf(IconSide), PictureOf(index, look));

    QRect line(left + TextIndent, topOf(TextBlockHeight(option, look)), 0, option.fontMetrics.height());
    line.setRight(item.right());
    painter.drawText(line, Qt::TextSingleLine, index.data().toString());
    if (look.SecondLine) {
        const QString value = index.data(Qt::UserRole).toString();
        const QString shown = look.ShortenPath ? ExtractFileDir(value) : value;
        if (!highlighted)
            painter.setPen(ToQColor(clGray));
        painter.drawText(line.translated(0, line.height() + Gap), Qt::TextSingleLine,
                         option.fontMetrics.elidedText(shown, Qt::ElideMiddle, line.width() - Gap));
    }

    // The selected item stays marked while the focus is elsewhere, since nothing else shows it.
    if (look.UseColors && (IsSelected(option) || option.state.testFlag(QStyle::State_HasFocus)))
        MarkFocus(painter, item);
    painter.restore();
}

void TImageItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    DrawImageListItem(*painter, option, index, Look);
}

QSize TImageItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (const QVariant own = index.data(Qt::SizeHintRole); own.isValid())
        return own.toSize();
    return {IndentOf(Look) + TextIndent + option.fontMetrics.horizontalAdvance(index.data().toString()) + Gap,
            std::max(IconSide, TextBlockHeight(option, Look)) + 2 * Gap};
}
