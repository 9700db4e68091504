#include "entries/import/DirImport.h"

#include "entries/fields/FieldValues.h"
#include "foundation/files/FileState.h"
#include "foundation/files/FileTypes.h"
#include "foundation/files/FindFile.h"
#include "foundation/files/PathText.h"
#include "foundation/text/Params.h"
#include "project/Project.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

#include <algorithm>

namespace {

QStringList SplitMasks(const QString& text) {
    QStringList masks = text.split(u';');
    std::ranges::transform(masks, masks.begin(), Trim);
    masks.removeAll(QString());
    return masks.isEmpty() ? QStringList{"*.*"} : masks;
}

/// Follows a file search through the folders, and keeps the place at which the next node goes.
class TDirImporter {
public:
    TDirImporter(TNodeBatch& batch, TContentNode* node, const TDirImportOptions& options)
        : FBatch(batch), FOptions(options), FMasks(SplitMasks(options.Masks)), FLevel0Last(node) {
        if (node && node->IsCategory())
            FCats += node;
        FSearch.SetSubDirs(options.UseSubDirs);
        FSearch.FileMask = FMasks.join(u';');
        FSearch.NewFolderAtLocation = true;
        QObject::connect(&FSearch, &TFindFile::OnFound,
                         [this](const QString& folder, const QFileInfo& file) { AddFile(folder, file.fileName()); });
        if (options.CreateCat) {
            QObject::connect(&FSearch, &TFindFile::OnNewFolder, [this](const QString& folder) { EnterFolder(folder); });
            QObject::connect(&FSearch, &TFindFile::OnNewFolderUp, [this] { FCats.removeLast(); });
        }
    }

    void Import(const QString& folder, const QString& name) {
        const QString path = CombinePath(folder, name);
        if (IsRealFolder(QFileInfo(ResolvePath(path)))) {
            FSearch.SetLocation(path);
            FSearch.Execute();
        } else if (MatchesMaskList(FMasks, name, true)) {
            AddFile(folder, name);
        }
    }

private:
    void EnterFolder(const QString& folder) {
        FCats += Add(ntCategory, ExtractFileName(folder), FOptions.FilePathInCat ? folder : QString());
    }

    void AddFile(const QString& folder, const QString& name) {
        Add(ntEntry, FOptions.RemoveExt ? StripFileExt(name) : name, CombinePath(folder, name));
    }

    TContentNode* Add(TNodeType type, const QString& name, const QString& path) {
        const TProject& project = FBatch.Project();
        TNewNode node{.Type = type, .Values = InitContent(project.Fields)};
        if (!FOptions.FieldFile.isEmpty()) {
            node.Caption = name;
            FillField(project.Fields, node.Values, FOptions.FieldFile, name);
        }
        if (!FOptions.FieldFilePath.isEmpty() && !path.isEmpty()) {
            const QString stored = project.Folder.GetRelativPath(path);
            FillField(project.Fields, node.Values, FOptions.FieldFilePath, stored);
            if (FOptions.FieldFile.isEmpty())
                node.Caption = stored;
        }

        const bool nested = !FCats.isEmpty();
        node.Target = nested ? FCats.last() : FLevel0Last;
        node.Mode = nested ? amAddChildLast : amInsertAfter;
        TContentNode* added = FBatch.Add(std::move(node));
        if (!nested)
            FLevel0Last = added;
        return added;
    }

    TNodeBatch& FBatch;
    const TDirImportOptions& FOptions;
    const QStringList FMasks;
    TFindFile FSearch;
    /// The open categories, the innermost last.
    TNodeList FCats;
    /// Outside every category the next node goes after this one.
    TContentNode* FLevel0Last;
};

QString FieldOfParam(const TJixFieldList& fields, const QString& param) {
    const QString name = GetParamValue(param);
    if (!name.isEmpty() && !fields.HasField(name))
        throw Exception(Format("Import nicht möglich. Der Parameter \"%s\" verweist auf das nicht existierende Feld "
                               "\"%s\".",
                               param, name));
    return name;
}

/// A backslash separates the captions, and two stand for one within a caption.
QStringList SplitTreePath(const QString& path) {
    QStringList captions(1);
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path[i] != u'\\')
            captions.last() += path[i];
        else if (i + 1 < path.size() && path[i + 1] == u'\\')
            captions.last() += path[++i];
        else if (i + 1 < path.size())
            captions += QString();
    }
    return captions;
}

TContentNode* NodeAtPath(const TContentTree& tree, const QString& path) {
    if (path.isEmpty())
        return nullptr;
    TContentNode* node = nullptr;
    for (const QString& caption : SplitTreePath(path)) {
        node = node ? node->Child(0) : tree.First();
        while (node && !SameText(node->Data.Caption, caption))
            node = node->NextSibling();
        if (!node)
            throw Exception(Format("Import nicht möglich. Der Pfad \"%s\" existiert nicht im Inhaltsbaum.", path));
    }
    return node;
}

/// The matching files, then all folders.
QStringList ListItems(const QString& folder, const QString& masks) {
    QStringList names;
    TFindFile search;
    search.SetLocation(folder);
    search.FileMask = SplitMasks(masks).join(u';');
    search.ListFolders = lfAll;
    QObject::connect(&search, &TFindFile::OnFound,
                     [&](const QString&, const QFileInfo& item) { names += item.fileName(); });
    search.Execute();
    return names;
}

} // namespace

void ImportDirItems(TNodeBatch& batch, const QString& folder, const QStringList& names, TContentNode* node,
                    const TDirImportOptions& options) {
    // The stored paths get the spelling of the file system, however the folder was named.
    const QString resolved = ResolvePath(ExpandFileName(folder));
    TDirImporter importer(batch, node, options);
    for (const QString& name : names)
        importer.Import(resolved, name);
}

void ImportDirByParams(TNodeBatch& batch) {
    const TProject& project = batch.Project();
    const QString folder = CombinePath(project.Folder.ProjectRoot(), GetParamValue("ImportDir"));
    if (!DirectoryExists(folder))
        throw Exception(Format("Der Ordner \"%s\" konnte nicht importiert werden, da es nicht existiert.", folder));

    const TDirImportOptions options{
        .FieldFile = FieldOfParam(project.Fields, "FileField"),
        .FieldFilePath = FieldOfParam(project.Fields, "FilePathField"),
        .Masks = GetParamValue("Extensions"),
        .UseSubDirs = HasParam("UseSubDirs"),
        .CreateCat = HasParam("CreateCategories"),
        .FilePathInCat = HasParam("FilePathInCategories"),
        .RemoveExt = HasParam("RemoveFileExt"),
    };
    TContentNode* node = NodeAtPath(project.Tree, GetParamValue("InsertAtNode"));
    const QStringList names = ListItems(folder, options.Masks);
    if (names.isEmpty())
        throw Exception(Format("Im Ordner \"%s\" wurden keine Dateien zum Importieren gefunden.", folder));
    ImportDirItems(batch, folder, names, node, options);
}
