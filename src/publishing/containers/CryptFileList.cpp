#include "publishing/containers/CryptFileList.h"

#include "foundation/files/FindFile.h"
#include "foundation/widgets/ListEditing.h"
#include "foundation/widgets/ListViews.h"
#include "platform/Paths.h"
#include "publishing/DialogParts.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

#include <QCheckBox>
#include <QSet>
#include <QShortcut>
#include <QTreeWidget>

namespace {

const QString AddFilesCaption = "Dateien hinzufügen";
const QString AddFolderCaption = "Ordner hinzufügen";

constexpr int PathRole = Qt::UserRole;
constexpr int BaseDirRole = Qt::UserRole + 1;
constexpr int NameColumnWidth = 190;

QStringList FindFiles(const QString& folder, bool subDirs) {
    QStringList paths;
    TFindFile search;
    search.SetLocation(folder);
    search.SetSubDirs(subDirs);
    QObject::connect(&search, &TFindFile::OnFound, [&](const QString&, const QFileInfo& file) {
        // Reading a pipe or a device would never end.
        if (file.isFile())
            paths += ToNativePath(file.filePath());
    });
    search.Execute();
    return paths;
}

} // namespace

TCryptFileList::TCryptFileList(TKind kind)
    : FKind(kind), FList(Named(kind == SourceFiles ? "lvVerFiles" : "lvEntFiles", new QTreeWidget)),
      FCount(Named("lCount", new QLabel)), FSubDirs(Named("cbSubDirs", new QCheckBox("Unterordner hinzufügen"))) {
    FList->setHeaderLabels({"Datei", "Verzeichnis"});
    FList->setColumnWidth(0, NameColumnWidth);
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->setTextElideMode(Qt::ElideMiddle);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    QPushButton* addFiles = Button(
        "btnAddFiles", AddFilesCaption, [this] { AddChosenFiles(); }, "list-add");
    QPushButton* addFolder = Button(
        "btnAddFolder", AddFolderCaption, [this] { AddChosenFolder(); }, "folder-new");
    QPushButton* remove = Button(
        "btnRemove", "Entfernen...", [this] { RemoveSelected(); }, "list-remove");
    remove->setEnabled(false);
    connect(FList, &QTreeWidget::itemSelectionChanged, remove,
            [this, remove] { remove->setEnabled(ListViewHasSelection(*FList)); });
    new QShortcut(QKeySequence::Delete, FList, remove, &QPushButton::click, Qt::WidgetShortcut);

    setLayout(Column({Note(kind == SourceFiles ? "Welche Dateien sollen verschlüsselt werden?"
                                               : "Welche Dateien sollen entschlüsselt werden?"),
                      Row({addFiles, addFolder, FSubDirs, Stretch, remove}), FList, FCount}));
    layout()->setContentsMargins({});
    FSubDirs->setHidden(kind == Containers);
    ShowCount();
}

QList<TSourceFile> TCryptFileList::Files() const {
    QList<TSourceFile> files;
    for (int row = 0; row < FList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem& item = *FList->topLevelItem(row);
        files += {item.data(0, PathRole).toString(), item.data(0, BaseDirRole).toString()};
    }
    return files;
}

QStringList TCryptFileList::Paths() const {
    QStringList paths;
    for (const TSourceFile& file : Files())
        paths += file.Path;
    return paths;
}

bool TCryptFileList::CheckNotEmpty() const {
    if (FList->topLevelItemCount() > 0)
        return true;
    ShowError(Format(FKind == SourceFiles ? "Bitte geben Sie Dateien an, die verschlüsselt werden sollen.\r\nWählen "
                                            "Sie den Schalter \"%s\" oder \"%s\"."
                                          : "Bitte geben Sie Dateien an, die entschlüsselt werden sollen.\r\nWählen "
                                            "Sie den Schalter \"%s\" oder \"%s\".",
                     AddFilesCaption, AddFolderCaption));
    return false;
}

void TCryptFileList::AddChosenFiles() {
    TOpenDialog dialog(window());
    dialog.MultiSelect = true;
    dialog.Filter = FKind == SourceFiles ? "Alle Dateien|*" : ContainerFilter;
    if (dialog.Execute())
        Add(dialog.Files, {});
}

void TCryptFileList::AddChosenFolder() {
    TFolderDialog dialog(window());
    if (!dialog.Execute())
        return;
    const QString& folder = dialog.FileName;
    if (!DirectoryExists(folder)) {
        ShowError(Format("Der Ordner \"%s\" existiert nicht oder ist ungültig.", folder));
        return;
    }
    const TWaitCursor waitCursor;
    Add(FKind == SourceFiles ? FindFiles(folder, FSubDirs->isChecked()) : ListContainers(folder), folder);
}

void TCryptFileList::Add(const QStringList& paths, const QString& baseDir) {
    QSet<QString> listed;
    for (const QString& path : Paths())
        listed.insert(path.toCaseFolded());

    QList<QTreeWidgetItem*> rows;
    for (const QString& path : paths) {
        if (listed.contains(path.toCaseFolded()))
            continue;
        listed.insert(path.toCaseFolded());
        auto* row = new QTreeWidgetItem({ExtractFileName(path), ExtractFileDir(path)});
        row->setData(0, PathRole, path);
        row->setData(0, BaseDirRole, baseDir);
        rows += row;
    }
    FList->addTopLevelItems(rows);
    ShowCount();
}

void TCryptFileList::RemoveSelected() {
    ListViewDeleteSelectedQuery(*FList, true);
    ShowCount();
}

void TCryptFileList::ShowCount() {
    FCount->setText(Format("%d Dateien", FList->topLevelItemCount()));
}
