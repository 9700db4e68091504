#include "components/choosers/FileListModel.h"

#include "foundation/files/FileSizes.h"
#include "foundation/files/FileTypes.h"
#include "platform/Paths.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QDateTime>
#include <QFileIconProvider>

#include <algorithm>

namespace {

constexpr int SortRole = TFileListModel::PathRole + 1;

QStandardItem* Cell(const QString& text, const QVariant& sortKey) {
    auto* cell = new QStandardItem(text);
    cell->setData(sortKey, SortRole);
    cell->setEditable(false);
    return cell;
}

QString TypeOf(const QFileInfo& entry) {
    if (entry.isDir())
        return "Ordner";
    return entry.suffix().isEmpty() ? "Datei" : entry.suffix().toUpper() + "-Datei";
}

/// Keeps the folders ahead of the files.
QString TextKey(const QFileInfo& entry, const QString& text) {
    return (entry.isDir() ? u'0' : u'1') + text.toLower().normalized(QString::NormalizationForm_D);
}

} // namespace

TFileListModel::TFileListModel(QObject* parent) : QStandardItemModel(parent) {
    setHorizontalHeaderLabels({"Name", "Größe", "Typ", "Geändert am"});
    setSortRole(SortRole);
}

void TFileListModel::SetEntries(const QFileInfoList& entries, bool readOnly) {
    setRowCount(0);
    for (const QFileInfo& entry : entries) {
        const QList<QStandardItem*> row = MakeRow(entry);
        row[NameColumn]->setEditable(!readOnly && !entry.isRoot());
        appendRow(row);
    }
}

QList<QStandardItem*> TFileListModel::MakeRow(const QFileInfo& entry) {
    const QString path = ToNativePath(entry.filePath());
    const QString caption = entry.isRoot() ? path : entry.fileName();
    QStandardItem* name = Cell(caption, TextKey(entry, caption));
    name->setData(path, PathRole);
    name->setIcon(IconOf(entry));

    QStandardItem* size =
        entry.isDir() ? Cell({}, qint64(-1)) : Cell(FormatByteSizeDefault(entry.size()), entry.size());
    size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return {name, size, Cell(TypeOf(entry), TextKey(entry, TypeOf(entry))),
            Cell(entry.lastModified().toString("dd.MM.yyyy hh:mm"), entry.lastModified())};
}

QIcon TFileListModel::IconOf(const QFileInfo& entry) {
    QIcon& icon = FIconsByType[TypeOf(entry)];
    if (icon.isNull())
        icon = entry.isDir() ? QFileIconProvider().icon(QFileIconProvider::Folder) : GetSmallFileIcon(entry.fileName());
    return icon;
}

bool TFileListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole)
        return QStandardItemModel::setData(index, value, role);
    const QString name = value.toString().trimmed();
    const QString from = index.data(PathRole).toString();
    const QString to = ExtractFilePath(from) + name;
    if (name.isEmpty() || to == from)
        return false;
    if (std::ranges::any_of(name, IsPathDelim) || !RenameFile(from, to)) {
        ShowError(Format("\"%s\" kann nicht in \"%s\" umbenannt werden.", ExtractFileName(from), name));
        return false;
    }
    setData(index, to, PathRole);
    setData(index, TextKey(QFileInfo(to), name), SortRole);
    return QStandardItemModel::setData(index, name, role);
}
