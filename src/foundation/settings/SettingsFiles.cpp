#include "foundation/settings/SettingsFiles.h"

#include "foundation/files/FileOperations.h"
#include "foundation/files/FileState.h"
#include "foundation/files/PathText.h"
#include "foundation/files/Saving.h"
#include "foundation/settings/GormPathList.h"
#include "platform/Paths.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

bool ConfirmPuttingAside(const QString& srcPath, const QString& destPath) {
    return Confirm(Format("Kopiere Daten- und Einstellungsdateien des Programm von \"%s\" nach \"%s\". Im Zielpfad "
                          "sind bereits Dateien des Programms vorhanden. Vorhandene Dateien sichern und das Kopieren "
                          "durchführen? Bei \"Nein\" wird nicht kopiert und die vorhandenen Dateien werden genutzt.",
                          srcPath, destPath),
                   mtWarning);
}

} // namespace

QStringList CopyMissingFiles(const QString& shippedFolder, const QString& userFolder) {
    QStringList failed;
    for (const QFileInfo& entry : ListDirectory(shippedFolder)) {
        const QString target = ResolvePath(CombinePath(userFolder, entry.fileName()));
        if (entry.isDir()) {
            if (!entry.isSymLink())
                failed += CopyMissingFiles(entry.filePath(), target);
        } else if (!QFileInfo::exists(target)) {
            if (ForceDirectories(userFolder) && QFile::copy(entry.filePath(), target))
                MakeFileWritable(target);
            else
                failed.append(target);
        }
    }
    return failed;
}

QString InstallLanguageFiles(const TGormPathList& paths) {
    const QString folder = paths.TranslationsDir("Lumid");
    CopyMissingFiles(CombinePath(ExtractFilePath(paths.ProgramFile), "Reader\\JixData"), folder);
    return folder;
}

TSettingsCopy CopySettingsDir(const QString& srcPath, const QString& destPath, QStringList files) {
    files.removeIf([&](const QString& name) { return !FileExists(CombinePath(srcPath, name)); });
    if (files.isEmpty() || SameFolder(srcPath, destPath))
        return {};

    QStringList sources;
    QStringList inTheWay;
    for (const QString& name : files) {
        sources.append(CombinePath(srcPath, name));
        if (const QString target = CombinePath(destPath, name); FileExists(target))
            inTheWay.append(target);
    }
    if (!inTheWay.isEmpty() && !ConfirmPuttingAside(srcPath, destPath))
        return {};

    QString errors;
    for (const QString& target : inTheWay) {
        if (!RenameFile(target, NumberedFileName(target, "_", 1)))
            errors += target + CRLF;
    }
    return {errors.isEmpty() && ShellCopy(sources, destPath), errors};
}
