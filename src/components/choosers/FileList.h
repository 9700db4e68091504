#pragma once

#include <QFileInfo>
#include <QStackedWidget>

class QAbstractItemView;
class QListView;
class QTreeView;
class TFileListModel;
class TThumbnailDelegate;

enum TFileView { fvThumbnails, fvLargeIcons, fvList, fvDetails };

/// The content of one folder in one of four views. The empty path is the virtual folder that holds the drives.
class TFileList : public QStackedWidget {
    Q_OBJECT
public:
    /// A list for browsing also shows folders and drives, and its entries can be renamed.
    explicit TFileList(bool forBrowsing, QWidget* parent = nullptr);

    const QString& Path() const { return FPath; }
    void SetPath(const QString& path);
    /// Such as "*.bmp;*.jpg". It does not hide folders.
    void SetMask(const QString& mask);

    TFileView View() const { return FView; }
    void SetView(TFileView view);
    void SetThumbnailSize(int size);
    void SetMultiSelect(bool multiSelect);

    /// Full paths, in the order in which they are shown.
    QStringList SelectedPaths() const;
    void Select(const QStringList& paths);

    /// Creates a folder, numbered if the name is taken, and starts renaming it.
    void CreateFolder(const QString& name);

signals:
    void OnPathChanged();
    void OnSelectionChanged();
    void OnDblClick();

private:
    QAbstractItemView& CurrentView() const;
    QFileInfoList Entries() const;
    void Refresh();

    bool FForBrowsing;
    QString FPath;
    QStringList FMasks = {"*"};
    TFileView FView = fvList;
    int FThumbnailSize = 100;
    TFileListModel* FModel;
    QListView* FIcons;
    QTreeView* FDetails;
    TThumbnailDelegate* FTiles;
};
