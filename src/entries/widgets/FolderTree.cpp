#include "entries/widgets/FolderTree.h"

#include "foundation/files/FileState.h"
#include "foundation/files/PathText.h"
#include "platform/Paths.h"
#include "toolkit/io/Files.h"

#include <QHeaderView>

namespace {

constexpr int PathRole = Qt::UserRole;

} // namespace

TFolderTree::TFolderTree(const QString& root) {
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this, &TFolderTree::Fill);
    connect(this, &QTreeWidget::currentItemChanged, this, &TFolderTree::OnFolderChanged);

    QTreeWidgetItem* top = CreateItem(QFileInfo(ResolvePath(StripTrailingBackslash(root))));
    addTopLevelItem(top);
    Fill(top);
    top->setExpanded(true);
    setCurrentItem(top);
}

QString TFolderTree::Folder() const {
    return currentIndex().data(PathRole).toString();
}

void TFolderTree::EnterFolder(const QString& name) {
    QTreeWidgetItem* parent = currentItem();
    Fill(parent);
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == name)
            setCurrentItem(parent->child(i));
    }
}

QTreeWidgetItem* TFolderTree::CreateItem(const QFileInfo& folder) const {
    auto* item = new QTreeWidgetItem({folder.isRoot() ? folder.filePath() : folder.fileName()});
    item->setData(0, PathRole, folder.filePath());
    item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void TFolderTree::Fill(QTreeWidgetItem* item) const {
    if (item->childCount() > 0)
        return;
    for (const QFileInfo& entry : ListDirectory(QFileInfo(item->data(0, PathRole).toString()))) {
        if (IsRealFolder(entry) && !entry.isHidden())
            item->addChild(CreateItem(entry));
    }
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}
