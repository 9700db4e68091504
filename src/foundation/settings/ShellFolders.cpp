#include "foundation/settings/ShellFolders.h"

#include "foundation/files/PathText.h"
#include "foundation/settings/Placeholders.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

#include <QCoreApplication>

namespace {

constexpr QStringView TempPlaceholder = u"%TEMP%";
constexpr QStringView BurnPlaceholder = u"%CDBURN_AREA%";

QString NormalizeFolder(const QString& folder) {
    const bool isBareDrive = folder.size() == 2 && folder[1] == u':';
    return isBareDrive ? folder + u'\\' : StripTrailingBackslash(folder);
}

QString FolderOf(TSpecialFolder folder) {
    const QString path = SpecialFolderPath(folder);
    if (!path.isEmpty() || folder != sfCdBurnArea)
        return path;
    const QString data = SpecialFolderPath(sfLocalAppData);
    return CombinePath3(data.isEmpty() ? TempFolder() : data, "Vantrelo", "Burn");
}

bool LiesIn(const QString& path, const QString& folder) {
    if (!SameFileName(path.left(folder.size()), folder))
        return false;
    return path.size() == folder.size() || IsPathDelim(path[folder.size()]) || IsPathDelim(folder.back());
}

} // namespace

QString UpperNamePath(const QString& path) {
    static constexpr QStringView wordBreaks = uR"( .,;-+*/?=()&!\<>:_"{|}[]%)";
    if (path.contains(u":/"))
        return path;
    QString result = path;
    for (qsizetype i = 0; i < path.size(); ++i)
        result[i] = i == 0 || wordBreaks.contains(path[i - 1]) ? path[i].toUpper() : path[i].toLower();
    return ChangeFileExt(result, ExtractFileExt(result).toLower());
}

TShellFolders::TShellFolders() : ProgramFile(ToNativePath(QCoreApplication::applicationFilePath())) {
    for (const TPlaceholder& placeholder : Placeholders()) {
        if (const QString folder = FolderOf(placeholder.Folder); !folder.isEmpty())
            FList.append(placeholder.Name + u'=' + NormalizeFolder(folder));
        else if (const QString name = VirtualFolderName(placeholder.Folder); !name.isEmpty())
            FVirtualNames.append(placeholder.Name + u'=' + name);
    }
    FList.append(TempPlaceholder.toString() + u'=' + NormalizeFolder(TempFolder()));
    FList.sort(Qt::CaseInsensitive);
    FVirtualNames.sort(Qt::CaseInsensitive);
}

QString TShellFolders::ProgramFolder() const {
    return ExtractFilePath(ProgramFile);
}

QString TShellFolders::ApplyPathCase(const QString& path) const {
    switch (PathCase) {
    case pcLower:
        return path.toLower();
    case pcUpper:
        return path.toUpper();
    case pcUpperName:
        return UpperNamePath(path);
    default:
        return path;
    }
}

QString TShellFolders::FindFolder(const QString& placeholder) const {
    const QString folder = ValueOfName(FList, placeholder);
    if (!folder.isEmpty() || !SimulateNotFound)
        return folder;
    const TPlaceholder* known = FindPlaceholder(placeholder);
    return known && !known->Fallback.isEmpty() ? FindFolder(known->Fallback) : ProgramFolder();
}

QString TShellFolders::GetShellPath(const QString& placeholder) const {
    const QString folder = FindFolder(placeholder);
    if (SameText(placeholder, BurnPlaceholder))
        ForceDirectories(folder);
    return ApplyPathCase(folder);
}

QString TShellFolders::BuildShellName(const QString& path) const {
    QString placeholder;
    qsizetype longest = 0;
    for (const QString& line : FList) {
        if (const QString folder = ValueOfLine(line); folder.size() > longest && LiesIn(path, folder)) {
            placeholder = NameOfLine(line);
            longest = folder.size();
        }
    }
    if (longest > 0)
        return placeholder + ToStoredPath(ApplyPathCase(path.mid(longest)));

    for (const QString& line : FVirtualNames) {
        if (SameText(ValueOfLine(line), path))
            placeholder = NameOfLine(line);
    }
    return placeholder.isEmpty() ? path : placeholder;
}

QString TShellFolders::ReplaceShellName(const QString& namePath) const {
    const qsizetype length = namePath.startsWith(u'%') ? namePath.indexOf(u'%', 1) + 1 : 0;
    if (length == 0)
        return namePath;

    const QString placeholder = namePath.left(length);
    const QString folder = GetShellPath(placeholder);
    if (folder.isEmpty()) {
        const QString displayName = ValueOfName(FVirtualNames, placeholder);
        return displayName.isEmpty() ? namePath : displayName;
    }

    QString rest = namePath.mid(length).replace(u'\\', PathDelim());
    if (!rest.isEmpty() && IsPathDelim(rest.front()))
        rest.remove(0, 1);
    return ApplyPathCase(NormalizeFolder(IncludeTrailingPathDelimiter(folder) + rest));
}

bool TShellFolders::CreateShellFolder(const QString& placeholder) const {
    if (const QString folder = ValueOfName(FList, placeholder); !folder.isEmpty())
        return ForceDirectories(folder);
    const TPlaceholder* known = FindPlaceholder(placeholder);
    return known && CreateSpecialFolder(known->Folder);
}

QString TShellFolders::GetDescription(const QString& placeholder) {
    if (SameText(placeholder, TempPlaceholder))
        return "Temporäre Dateien";
    const TPlaceholder* known = FindPlaceholder(placeholder);
    return known ? known->Description : QString();
}

QString TShellFolders::OutlookSignatureDir() const {
    return ReplaceShellName("%APPDATA%\\Microsoft\\Signatures");
}
