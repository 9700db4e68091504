#include "components/choosers/FileList.h"

#include "components/choosers/FileListModel.h"
#include "components/choosers/ThumbnailDelegate.h"
#include "foundation/files/FileTypes.h"
#include "foundation/files/PathText.h"
#include "platform/Paths.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QDir>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr int SmallIconSize = 16;
constexpr int LargeIconSize = 32;
constexpr int TileSpacing = 2;

} // namespace

TFileList::TFileList(bool forBrowsing, QWidget* parent)
    : QStackedWidget(parent), FForBrowsing(forBrowsing), FModel(new TFileListModel(this)), FIcons(new QListView),
      FDetails(new QTreeView), FTiles(new TThumbnailDelegate(FIcons)) {
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{FIcons, FDetails}) {
        view->setModel(FModel);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::EditKeyPressed);
        view->setTextElideMode(Qt::ElideMiddle);
        connect(view, &QAbstractItemView::doubleClicked, this, &TFileList::OnDblClick);
        addWidget(view);
    }
    FIcons->setItemDelegate(FTiles);
    FDetails->setSelectionModel(FIcons->selectionModel());
    FDetails->setRootIsDecorated(false);
    FDetails->setUniformRowHeights(true);
    FDetails->setSortingEnabled(true);
    FDetails->sortByColumn(TFileListModel::NameColumn, Qt::AscendingOrder);
    FDetails->header()->setStretchLastSection(false);
    FDetails->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FDetails->header()->setSectionResizeMode(TFileListModel::NameColumn, QHeaderView::Stretch);
    connect(FIcons->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFileList::OnSelectionChanged);
    SetView(FView);
}

void TFileList::SetPath(const QString& path) {
    FPath = path.isEmpty() ? path : ToNativePath(QDir::cleanPath(ResolvePath(ExpandFileName(path))));
    Refresh();
    emit OnPathChanged();
}

void TFileList::SetMask(const QString& mask) {
    FMasks = QString(mask).remove(u' ').split(u';', Qt::SkipEmptyParts);
    Refresh();
}

void TFileList::SetView(TFileView view) {
    FView = view;
    const bool tiles = view == fvThumbnails || view == fvLargeIcons;
    const int side = view == fvThumbnails ? FThumbnailSize : tiles ? LargeIconSize : SmallIconSize;
    FTiles->Reset(view == fvThumbnails);
    FIcons->setViewMode(tiles ? QListView::IconMode : QListView::ListMode);
    FIcons->setMovement(QListView::Static);
    FIcons->setResizeMode(QListView::Adjust);
    FIcons->setWrapping(true);
    FIcons->setWordWrap(tiles);
    FIcons->setUniformItemSizes(tiles);
    FIcons->setSpacing(tiles ? TileSpacing : 0);
    FIcons->setIconSize({side, side});
    setCurrentWidget(&CurrentView());
    setFocusProxy(&CurrentView());
}

void TFileList::SetThumbnailSize(int size) {
    FThumbnailSize = size;
    SetView(FView);
}

void TFileList::SetMultiSelect(bool multiSelect) {
    const auto mode = multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    FIcons->setSelectionMode(mode);
    FDetails->setSelectionMode(mode);
}

QStringList TFileList::SelectedPaths() const {
    QModelIndexList cells = FIcons->selectionModel()->selectedIndexes();
    std::ranges::sort(cells, {}, &QModelIndex::row);
    QStringList paths;
    for (const QModelIndex& cell : cells) {
        if (cell.column() == TFileListModel::NameColumn)
            paths.append(cell.data(TFileListModel::PathRole).toString());
    }
    return paths;
}

void TFileList::Select(const QStringList& paths) {
    QItemSelection selection;
    for (int row = 0; row < FModel->rowCount(); ++row) {
        const QModelIndex name = FModel->index(row, TFileListModel::NameColumn);
        if (paths.contains(name.data(TFileListModel::PathRole).toString()))
            selection.select(name, name);
    }
    QItemSelectionModel* model = FIcons->selectionModel();
    model->setCurrentIndex(selection.indexes().value(0), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFileList::CreateFolder(const QString& name) {
    QString folder = CombinePath(FPath, name);
    for (int number = 2; QFileInfo::exists(ResolvePath(folder)); ++number)
        folder = CombinePath(FPath, Format("%s (%d)", name, number));
    if (!ForceDirectories(folder)) {
        ShowError(Format("Der Ordner \"%s\" konnte nicht angelegt werden.", folder));
        return;
    }
    Refresh();
    Select({folder});
    CurrentView().setFocus();
    CurrentView().edit(CurrentView().currentIndex());
}

QAbstractItemView& TFileList::CurrentView() const {
    if (FView == fvDetails)
        return *FDetails;
    return *FIcons;
}

QFileInfoList TFileList::Entries() const {
    if (FPath.isEmpty())
        return FForBrowsing ? QDir::drives() : QFileInfoList();
    QFileInfoList entries = ListDirectory(FPath);
    entries.removeIf([this](const QFileInfo& entry) {
        return entry.isHidden() || !(entry.isDir() ? FForBrowsing : MatchesMaskList(FMasks, entry.fileName(), true));
    });
    return entries;
}

void TFileList::Refresh() {
    FIcons->selectionModel()->clear();
    FTiles->Reset(FView == fvThumbnails);
    FModel->SetEntries(Entries(), !FForBrowsing);
    FModel->sort(FDetails->header()->sortIndicatorSection(), FDetails->header()->sortIndicatorOrder());
    CurrentView().scrollToTop();
}
