#include "editor/FileChooser.h"

#include "foundation/files/FileSizes.h"
#include "foundation/files/FileTypes.h"
#include "platform/Paths.h"
#include "project/EditorContext.h"
#include "toolkit/ui/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QFileIconProvider>
#include <QFileSystemModel>

namespace {

/// Qt's own icons stay empty on a desktop without an icon theme.
class TIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& file) const override {
        return file.isDir() ? icon(Folder) : GetSmallFileIcon(file.fileName());
    }
};

} // namespace

TFileChooser::TFileChooser(TEditorContext& context) : FContext(context) {
    setObjectName("jstFileChooser");
    setStatusTip("Dateien mit der Maus in die Felder rechts oder den Inhaltsbaum unten ziehen");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setDragDropMode(DragOnly);
    setDefaultDropAction(Qt::CopyAction);

    context.Actions.Add({"acFileSize", "Dateigröße kopieren", [this] { CopySize(); }});
    connect(&context.Project.Folder, &TProjectFolder::OnRootChanged, this, &TFileChooser::ShowProjectFolder);
    UpdateAction();
}

void TFileChooser::showEvent(QShowEvent* event) {
    if (!FFiles) {
        FFiles = new QFileSystemModel(this);
        static TIconProvider icons;
        FFiles->setIconProvider(&icons);
        setModel(FFiles);
        for (int column = 1; column < FFiles->columnCount(); ++column)
            hideColumn(column);
        ShowProjectFolder();
    }
    UpdateAction();
    QTreeView::showEvent(event);
}

void TFileChooser::hideEvent(QHideEvent* event) {
    UpdateAction();
    QTreeView::hideEvent(event);
}

void TFileChooser::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    UpdateAction();
}

void TFileChooser::ShowProjectFolder() {
    if (!FFiles)
        return;
    clearSelection();
    setRootIndex(FFiles->setRootPath(ResolvePath(FContext.Project.Folder.ProjectRoot())));
}

void TFileChooser::UpdateAction() {
    FContext.Actions["acFileSize"]->setEnabled(isVisible() && FFiles && selectionModel()->hasSelection());
}

void TFileChooser::CopySize() const {
    const TWaitCursor hourglass;
    const QFileInfo chosen = FFiles->fileInfo(currentIndex());
    qint64 size = SearchRecSize(chosen);
    if (chosen.isDir())
        AddFolderSize(chosen.filePath(), size);
    QApplication::clipboard()->setText(FormatByteSizeDefault(size));
}
