#include "platform/SpecialFolders.h"

#include "platform/windows/Win32.h"

#include <QDir>

#include <shellapi.h>
#include <shlobj.h>

namespace {

QString FolderPath(int folderAndFlags) {
    wchar_t path[MAX_PATH] = {};
    const bool found = SHGetFolderPathW(nullptr, folderAndFlags, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK;
    return found ? QString::fromWCharArray(path) : QString();
}

QString WithoutTrailingBackslash(const QString& folder) {
    return folder.endsWith(u'\\') ? folder.chopped(1) : folder;
}

} // namespace

QString SpecialFolderPath(TSpecialFolder folder) {
    return WithoutTrailingBackslash(FolderPath(folder | CSIDL_FLAG_DONT_VERIFY));
}

bool CreateSpecialFolder(TSpecialFolder folder) {
    return !FolderPath(folder | CSIDL_FLAG_CREATE).isEmpty();
}

QString VirtualFolderName(TSpecialFolder folder) {
    const TComScope com;
    PIDLIST_ABSOLUTE item = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, folder, &item)))
        return {};
    SHFILEINFOW info = {};
    SHGetFileInfoW(reinterpret_cast<const wchar_t*>(item), 0, &info, sizeof info, SHGFI_PIDL | SHGFI_DISPLAYNAME);
    CoTaskMemFree(item);
    return QString::fromWCharArray(info.szDisplayName);
}

QString TempFolder() {
    // Every user has one of their own. Qt gives it with long names.
    const QString folder = QDir::tempPath();
    QDir().mkpath(folder);
    return WithoutTrailingBackslash(QDir::toNativeSeparators(folder));
}
