#include "foundation/files/Locations.h"

#include "foundation/files/PathText.h"
#include "platform/FileSystem.h"
#include "platform/SpecialFolders.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

QString AppFolder() {
    return ProgramDir();
}

QString AppFilePath(const QString& name) {
    return CombinePath(AppFolder(), name);
}

QString GetWindowsDir() {
    return SpecialFolderPath(sfWindows);
}

QString GetTempDir() {
    return IncludeTrailingPathDelimiter(TempFolder());
}

QChar FindFreeDriveLetter(QChar startLetter) {
    const QString taken = GetDriveLetters();
    for (char16_t letter = std::max(startLetter.toUpper().unicode(), u'A'); letter <= u'Z'; ++letter) {
        if (!taken.contains(letter))
            return letter;
    }
    return u'0';
}

QString GetDiskPathName(const QString& path) {
    if (IsUncPath(path))
        return path;
    const QString resolved = ResolvePath(path);
    return QFileInfo::exists(resolved) ? PathAsOnDisk(resolved) : path;
}
