#include "toolkit/ui/FileDialog.h"

#include "platform/SystemFileDialog.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QRegularExpression>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

TFileDialogHandler Handler;

/// Room for the places beside the folder and for German column captions.
constexpr QSize DefaultSize(760, 460);

/// Qt sizes the columns of the detail view for short English texts, which cuts off German types and dates.
void FitDetailColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>("treeView");
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!details || !model)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, details, [details] {
        for (int column = 1; column < details->header()->count(); ++column)
            details->resizeColumnToContents(column);
    });
}

/// Keeps the longest place name clear of the frame.
constexpr int PlacesPadding = 8;

/// The places take the width of their longest name. Qt would keep the width of the dialog before, whatever its places,
/// and so cut off the names of the folders that a dialog adds, or squeeze the columns of the files.
void FitPlaces(QFileDialog& dialog) {
    auto* places = dialog.findChild<QListView*>("sidebar");
    auto* splitter = dialog.findChild<QSplitter*>("splitter");
    if (!places || !splitter || splitter->count() != 2)
        return;
    const int width =
        std::max(places->minimumWidth(), places->sizeHintForColumn(0) + 2 * places->frameWidth() + PlacesPadding);
    splitter->setSizes({width, std::max(0, dialog.width() - width)});
}

struct TFileType {
    QString Description;
    QStringList Masks;

    /// Qt takes the masks from the last brackets of the text.
    QString NameFilter() const { return Description + " (" + Masks.join(u' ') + ")"; }
};

QList<TFileType> ParseFilter(const QString& filter) {
    static const QRegularExpression maskInBrackets(R"(\s*\([^()]*\*[^()]*\)\s*$)");
    QList<TFileType> types;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks = QString(parts[i + 1]).remove(u' ').split(u';', Qt::SkipEmptyParts);
        types.append(TFileType{QString(parts[i]).remove(maskInBrackets), masks.replaceInStrings("*.*", "*")});
    }

    // Outside Windows a program has no extension.
    const auto offers = [&](const QString& mask) {
        return std::ranges::any_of(types, [&](const auto& type) { return type.Masks.contains(mask); });
    };
    if (HostPathStyle() == pathPosix && offers("*.exe") && !offers("*"))
        types.append(TFileType{"Alle Dateien", {"*"}});
    return types;
}

/// The index of the type that the dialog shows first. Outside Windows, one that opens programs shows all files.
qsizetype StartingType(const QList<TFileType>& types, int filterIndex, QFileDialog::AcceptMode mode) {
    const qsizetype asked = filterIndex - 1;
    if (HostPathStyle() != pathPosix || mode != QFileDialog::AcceptOpen || !types.value(asked).Masks.contains("*.exe"))
        return asked;
    const auto all = std::ranges::find_if(types, [](const TFileType& type) { return type.Masks.contains("*"); });
    return all == types.end() ? asked : all - types.begin();
}

QString SuffixFor(const TFileType& type, const QString& defaultExt) {
    static const QRegularExpression plainMask(R"(^\*\.(\w+)$)");
    const QRegularExpressionMatch match = plainMask.match(type.Masks.value(0));
    const bool fitsType = type.Masks.contains("*." + defaultExt, Qt::CaseInsensitive);
    return defaultExt.isEmpty() || fitsType || !match.hasMatch() ? defaultExt : match.captured(1);
}

QString StartFolderOf(const TOpenDialog& settings) {
    for (const QString& folder : {settings.FileName, ExtractFileDir(settings.FileName), settings.InitialDir}) {
        if (!folder.isEmpty() && DirectoryExists(folder))
            return ResolvePath(folder);
    }
    return {};
}

} // namespace

TOpenDialog::TOpenDialog(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
}

bool TOpenDialog::Execute() {
    Files.clear();
    if (!(Handler ? Handler(*this) : Ask()))
        return false;
    if (Files.isEmpty())
        Files = {FileName};
    return true;
}

void TOpenDialog::Prepare(QFileDialog& dialog) {
    dialog.setFileMode(MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
}

bool TOpenDialog::PrepareSystemDialog(TSystemFileRequest&) {
    return false;
}

void TOpenDialog::SystemDialogClosed(const std::optional<TSystemFileAnswer>&) {}

bool TOpenDialog::Ask() {
    if (HasSystemFileDialog()) {
        TSystemFileRequest request = SystemFileRequestOf(*this);
        if (PrepareSystemDialog(request))
            return AskSystem(request);
    }

    QFileDialog dialog(QApplication::activeWindow());
    dialog.resize(DefaultSize);
    Prepare(dialog);
    FitDetailColumns(dialog);
    FitPlaces(dialog);
    CopyOpenDialogToFileDialog(*this, dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    for (const QString& file : dialog.selectedFiles())
        Files.append(ToNativePath(file));
    FileName = Files.value(0);
    FilterIndex = std::max(1, int(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1);
    return !FileName.isEmpty();
}

bool TOpenDialog::AskSystem(const TSystemFileRequest& request) {
    const std::optional<TSystemFileAnswer> answer = RunSystemFileDialog(request, QApplication::activeWindow());
    SystemDialogClosed(answer);
    if (!answer)
        return false;
    Files = answer->Files;
    FileName = Files.value(0);
    FilterIndex = answer->TypeIndex;
    return !FileName.isEmpty();
}

void TSaveDialog::Prepare(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
}

void TFolderDialog::Prepare(QFileDialog& dialog) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
}

void CopyOpenDialogToFileDialog(const TOpenDialog& settings, QFileDialog& dialog) {
    if (!settings.Title.isEmpty())
        dialog.setWindowTitle(settings.Title);
    if (const QString folder = StartFolderOf(settings); !folder.isEmpty())
        dialog.setDirectory(folder);

    const QList<TFileType> types = ParseFilter(settings.Filter);
    QStringList filters;
    for (const TFileType& type : types)
        filters.append(type.NameFilter());
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    const auto useSuffixOf = [&dialog, types, defaultExt = settings.DefaultExt](const QString& filter) {
        dialog.setDefaultSuffix(SuffixFor(types.value(dialog.nameFilters().indexOf(filter)), defaultExt));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, useSuffixOf);
    dialog.selectNameFilter(filters.value(StartingType(types, settings.FilterIndex, dialog.acceptMode())));
    useSuffixOf(dialog.selectedNameFilter());
    if (!DirectoryExists(settings.FileName))
        dialog.selectFile(ExtractFileName(settings.FileName));
}

TSystemFileRequest SystemFileRequestOf(const TOpenDialog& settings) {
    TSystemFileRequest request;
    request.Title = settings.Title;
    request.Folder = ToNativePath(StartFolderOf(settings));
    if (!DirectoryExists(settings.FileName))
        request.FileName = ExtractFileName(settings.FileName);
    request.DefaultExt = settings.DefaultExt;
    const QStringList parts = settings.Filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        request.Types.append(TFileTypeSpec{parts[i], QString(parts[i + 1]).remove(u' ')});
    request.TypeIndex = settings.FilterIndex;
    request.MultiSelect = settings.MultiSelect;
    return request;
}

TFileDialogHandler SetFileDialogHandler(TFileDialogHandler handler) {
    return std::exchange(Handler, std::move(handler));
}

bool HasFileDialogHandler() {
    return bool(Handler);
}
