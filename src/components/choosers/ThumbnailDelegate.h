#pragma once

#include <QCache>
#include <QStyledItemDelegate>
#include <QTimer>

class QAbstractItemView;

/// Draws the entries of a TFileListModel as tiles, with a thumbnail in place of a picture's icon. Thumbnails are made
/// one by one between other events, and only for tiles in view, so a folder of any size opens at once.
class TThumbnailDelegate : public QStyledItemDelegate {
public:
    explicit TThumbnailDelegate(QAbstractItemView* view);

    /// Without thumbnails the tiles show icons. Either way they take the view's icon size.
    void Reset(bool thumbnails);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void MakeNext();

    QAbstractItemView* FView;
    bool FThumbnails = false;
    /// By path; a null icon stands for a file that is no picture.
    QCache<QString, QIcon> FCache;
    mutable QList<QPersistentModelIndex> FWanted;
    mutable QTimer FTimer;
};
