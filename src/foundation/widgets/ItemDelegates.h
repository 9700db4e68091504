#pragma once

#include "toolkit/graphics/ImageList.h"

#include <QStyledItemDelegate>

// Self-drawn items for list boxes and combo boxes; both take a delegate with setItemDelegate.

/// Draws plain texts, and an item without text as a separating line.
class TSeparatorItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// Both fill the item first. This one returns whether the item is a separator.
bool DrawComboSeparatorItem(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index);
void DrawComboItemText(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index);

/// How an item with a picture is drawn.
struct TImageItemLook {
    /// The picture is the image with the item's index. The list has to outlive the drawing.
    const TImageList* Images = nullptr;
    /// The picture of every item when there is no list; when this is null too, the item's own icon.
    QImage Bitmap;
    /// Shows the item's value (Qt::UserRole) below its text.
    bool SecondLine = false;
    /// The value is a file's path, of which only the folder shows.
    bool ShortenPath = false;
    /// Marks the focused item by a green strip and a frame, in place of the selection colours.
    bool UseColors = false;
    bool Center = false;
};

void DrawImageListItem(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                       const TImageItemLook& look);

/// Draws each item with a picture and, if wanted, a second line.
class TImageItemDelegate : public QStyledItemDelegate {
public:
    TImageItemDelegate(TImageItemLook look, QObject* parent) : QStyledItemDelegate(parent), Look(std::move(look)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    TImageItemLook Look;
};
