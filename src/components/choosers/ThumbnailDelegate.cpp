#include "components/choosers/ThumbnailDelegate.h"

#include "components/choosers/FileListModel.h"
#include "foundation/graphics/Bitmaps.h"
#include "foundation/graphics/Geometry.h"
#include "platform/Paths.h"

#include <QAbstractItemView>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int CachedPixels = 16'000'000;
constexpr int MinTileWidth = 92;
constexpr int Padding = 12;
constexpr int CaptionLines = 2;

QString PathOf(const QModelIndex& index) {
    return index.data(TFileListModel::PathRole).toString();
}

QIcon MakeThumbnail(const QString& fileName, QSize box) {
    const QString path = ResolvePath(fileName);
    // Reading a pipe or a device would never end.
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (const auto size = FitSizeToBox(reader.size(), box, {.Shrink = true}))
        reader.setScaledSize(size->expandedTo({1, 1}));
    const QImage image = reader.read();
    if (image.isNull())
        return {};

    QPixmap tile(box);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setPen(Qt::lightGray);
    painter.drawRect(tile.rect().adjusted(0, 0, -1, -1));
    painter.drawImage(CenterRectIn(image.rect(), tile.rect()), image);
    painter.end();
    return tile;
}

} // namespace

TThumbnailDelegate::TThumbnailDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view), FView(view), FCache(CachedPixels) {
    connect(&FTimer, &QTimer::timeout, this, &TThumbnailDelegate::MakeNext);
}

void TThumbnailDelegate::Reset(bool thumbnails) {
    FThumbnails = thumbnails;
    FCache.clear();
    FWanted.clear();
}

void TThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (FThumbnails && !FCache.contains(PathOf(index)) && !FWanted.contains(index)) {
        FWanted.append(index);
        FTimer.start();
    }
    QStyledItemDelegate::paint(painter, option, index);
}

QSize TThumbnailDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (option.decorationPosition != QStyleOptionViewItem::Top)
        return QStyledItemDelegate::sizeHint(option, index);
    const QSize icon = FView->iconSize();
    return {std::max(MinTileWidth, icon.width() + Padding),
            icon.height() + CaptionLines * option.fontMetrics.height() + Padding};
}

void TThumbnailDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->decorationSize = FView->iconSize();
    if (option->decorationPosition == QStyleOptionViewItem::Top)
        option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    if (const QIcon* thumbnail = FCache.object(PathOf(index)); thumbnail && !thumbnail->isNull())
        option->icon = *thumbnail;
}

void TThumbnailDelegate::MakeNext() {
    FWanted.removeIf(
        [this](const QModelIndex& index) { return !FView->visualRect(index).intersects(FView->viewport()->rect()); });
    if (FWanted.isEmpty()) {
        FTimer.stop();
        return;
    }
    const QModelIndex index = FWanted.takeFirst();
    const QSize box = FView->iconSize();
    FCache.insert(PathOf(index), new QIcon(MakeThumbnail(PathOf(index), box)), qsizetype(box.width()) * box.height());
    FView->update(index);
}
