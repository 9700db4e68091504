#include "project/ProjectFolder.h"

#include "foundation/files/FileOperations.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

void TProjectFolder::SetProjectRoot(const QString& projectFileName) {
    const QString root = ExtractFilePath(ExpandFileName(projectFileName));
    if (root == FRoot)
        return;
    FRoot = root;
    emit OnRootChanged();
}

QString TProjectFolder::GetProjektRootData() const {
    return IncludeTrailingPathDelimiter(FRoot + "Data");
}

QString TProjectFolder::GetRelativPath(const QString& path) const {
    if (const auto inside = PathInside(path))
        return *inside;
    const QString stored = ToStoredPath(path);
    const qsizetype drive = stored.indexOf(u":\\");
    if (drive >= 0)
        return stored.sliced(drive + 2);
    return ExtractFileDrive(path) == u"/" ? stored.sliced(1) : stored;
}

bool TProjectFolder::CopyFileToProjectRoot(QWidget* owner, QString& fileName) const {
    if (PathInside(fileName))
        return true;
    const QString data = GetProjektRootData();
    if (!Confirm(Format("Die ausgewählte Datei \"%s\" befindet sich nicht im Projektpfad. Alle im Vantrelo Lumid "
                        "benutzen Dateien müssen sich im Projektpfad befinden.\r\n\r\n"
                        "Datei in den Ordner \"%s\" im Projektpfad kopieren?",
                        fileName, data)))
        return false;
    if (!ShellCopy({fileName}, data, {.Owner = owner}))
        return false;
    fileName = data + ExtractFileName(fileName);
    return true;
}

std::optional<QString> TProjectFolder::PathInside(const QString& path) const {
    // Comparing with the trailing separators keeps "Demo2" from passing for "Demo".
    const QString stored = ToStoredPath(path);
    for (const QString& root : {VirtualDriveRoot, FRoot}) {
        const QString prefix = ToStoredPath(IncludeTrailingPathDelimiter(root));
        if (!root.isEmpty() && (stored + u'\\').startsWith(prefix, Qt::CaseInsensitive))
            return stored.mid(prefix.size());
    }
    return std::nullopt;
}
