#include "player/DecryptDir.h"

#include "foundation/files/FileState.h"
#include "foundation/files/Locations.h"
#include "foundation/text/Identifiers.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "toolkit/Exception.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"

#include <QDir>

namespace {

QString UsualFolder() {
    return GetTempDir() + "JixTemp";
}

void RemoveUnusedFiles(const QFileInfo& folder, const QFileInfoList& keptFiles) {
    for (const QFileInfo& entry : ListDirectory(folder)) {
        if (IsRealFolder(entry))
            RemoveUnusedFiles(entry, keptFiles);
        else if (entry.isSymLink() || !(keptFiles.contains(entry) || IsFileHeldOpen(entry.filePath())))
            QFile::remove(entry.filePath());
    }
    QDir().rmdir(folder.filePath());
}

} // namespace

QString TDecryptDir::Path() const {
    return Folder() + PathDelim();
}

QString TDecryptDir::Create() {
    if (MakePrivateFolder(Folder()))
        return Path();
    FSubstitute = UsualFolder() + u'-' + NewGUIDString(false);
    if (!MakePrivateFolder(FSubstitute))
        throw EInOutError(Format("Der Ordner \"%s\" konnte nicht angelegt werden.", FSubstitute));
    return Path();
}

void TDecryptDir::CleanUp() const {
    const QFileInfo folder(Folder());
    if (!folder.exists() || !MakePrivateFolder(folder.filePath()))
        return;
    QFileInfoList keptFiles;
    for (const QString& fileName : FKeptFiles)
        keptFiles.append(QFileInfo(ResolvePath(fileName)));
    RemoveUnusedFiles(folder, keptFiles);
}

QString TDecryptDir::Folder() const {
    return FSubstitute.isEmpty() ? UsualFolder() : FSubstitute;
}
