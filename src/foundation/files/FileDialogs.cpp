#include "foundation/files/FileDialogs.h"

#include "foundation/files/PathText.h"
#include "foundation/settings/IniLists.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/ui/FileDialog.h"

namespace {

bool StartAt(TOpenDialog& dialog, const QString& fileOrFolder) {
    if (FileExists(fileOrFolder))
        dialog.FileName = fileOrFolder;
    else if (DirectoryExists(fileOrFolder))
        dialog.InitialDir = IncludeTrailingPathDelimiter(fileOrFolder);
    else
        return false;
    return true;
}

} // namespace

void PresetOpenDialog(TOpenDialog& dialog, const QString& fileName) {
    if (!StartAt(dialog, fileName) && !StartAt(dialog, ParentDir(fileName)))
        dialog.FileName.clear();
}

void PresetFavOpenDialog(TOpenDialog& dialog, const QString& fileName, const TCustomIniFile& ini) {
    if (!StartAt(dialog, fileName))
        StartAt(dialog, ReadIniDialogFolder(ini, dialog));
}

QString GetSaveDialogMask(const TOpenDialog& dialog) {
    const QString masks = dialog.Filter.split(u'|').value(2 * dialog.FilterIndex - 1);
    return masks.section(u';', 0, 0).mid(1);
}

bool SaveDialogFilterHas(const TOpenDialog& dialog, const QString& ext) {
    return !ext.isEmpty() && GetSaveDialogMask(dialog).contains(ext, Qt::CaseInsensitive);
}
