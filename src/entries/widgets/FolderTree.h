#pragma once

#include <QFileInfo>
#include <QTreeWidget>

/// A folder and the folders below it, each read when its parent is first opened.
class TFolderTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TFolderTree(const QString& root);

    QString Folder() const;
    /// Goes to a folder directly below the present one, if it has one of that name.
    void EnterFolder(const QString& name);

signals:
    void OnFolderChanged();

private:
    QTreeWidgetItem* CreateItem(const QFileInfo& folder) const;
    void Fill(QTreeWidgetItem* item) const;
};
