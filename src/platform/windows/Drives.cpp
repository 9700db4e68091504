#include "platform/Drives.h"

#include "platform/Paths.h"
#include "platform/windows/Win32.h"

#include <QFileInfo>

namespace {

/// The target of a drive that leads to a folder begins with this; that of a real drive names a device.
constexpr QStringView FolderPrefix = u"\\??\\";
constexpr size_t MaxPathLength = 32768;

QString DeviceName(QChar letter) {
    return letter.toUpper() + QString(u':');
}

QString RawTarget(QChar letter) {
    std::wstring targets(MaxPathLength, L'\0');
    QueryDosDeviceW(Wide(DeviceName(letter)), targets.data(), targets.size());
    return QString::fromWCharArray(targets.c_str());
}

} // namespace

bool HasAutorun() {
    return true;
}

QString GetDriveLetters() {
    const DWORD drives = GetLogicalDrives();
    QString letters;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        if (drives & 1u << (letter - u'A'))
            letters += letter;
    }
    return letters;
}

QString DriveRootOf(const QString& folder) {
    // Not by the volume, which for a virtual drive is the one that it leads to.
    const QString path = ToNativePath(QFileInfo(folder).absoluteFilePath());
    constexpr int ShareSection = 3;
    return path.section(u'\\', 0, path.startsWith(u"\\\\") ? ShareSection : 0) + u'\\';
}

QString DriveRoot(QChar letter) {
    return DeviceName(letter) + u'\\';
}

bool DefineVirtualDrive(QChar letter, const QString& folder) {
    // Windows would let the new drive hide one that exists.
    letter = letter.toUpper();
    if (letter < u'A' || letter > u'Z' || folder.isEmpty() || GetDriveLetters().contains(letter))
        return false;
    const QString target = ToNativePath(QFileInfo(folder + "/.").absoluteFilePath());
    return DefineDosDeviceW(0, Wide(DeviceName(letter)), Wide(target));
}

bool RemoveVirtualDrive(QChar letter) {
    const QString target = RawTarget(letter);
    constexpr DWORD Flags = DDD_REMOVE_DEFINITION | DDD_RAW_TARGET_PATH | DDD_EXACT_MATCH_ON_REMOVE;
    return target.startsWith(FolderPrefix) && DefineDosDeviceW(Flags, Wide(DeviceName(letter)), Wide(target));
}

QString GetVirtualDriveTarget(QChar letter) {
    QString target = RawTarget(letter);
    if (!target.startsWith(FolderPrefix))
        return {};
    constexpr QStringView SharePrefix = u"UNC\\";
    target = target.mid(FolderPrefix.size());
    return target.startsWith(SharePrefix) ? "\\\\" + target.mid(SharePrefix.size()) : target;
}
