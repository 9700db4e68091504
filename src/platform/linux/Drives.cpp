#include "platform/Drives.h"

#include "platform/Paths.h"
#include "platform/linux/RuntimeFolder.h"

#include <QFileInfo>
#include <QStorageInfo>

// A virtual drive is a link named by its letter. C stands for the real file system.

namespace {

constexpr QChar RealDrive = u'C';

/// Empty for a letter that cannot be a virtual drive.
QString LinkOf(QChar letter) {
    letter = letter.toUpper();
    if (letter < u'A' || letter > u'Z' || letter == RealDrive)
        return {};
    const QString folder = RuntimeFolder("drives");
    return folder.isEmpty() ? QString() : folder + letter;
}

bool IsVirtualDrive(QChar letter) {
    return QFileInfo(LinkOf(letter)).isSymLink();
}

} // namespace

bool HasAutorun() {
    return false;
}

QString GetDriveLetters() {
    QString letters;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        if (letter == RealDrive || IsVirtualDrive(letter))
            letters += letter;
    }
    return letters;
}

QString DriveRootOf(const QString& folder) {
    const QStorageInfo volume(ResolvePath(folder));
    return !volume.isValid() || volume.isRoot() ? folder : volume.rootPath();
}

QString DriveRoot(QChar letter) {
    return LinkOf(letter) + u'/';
}

bool DefineVirtualDrive(QChar letter, const QString& folder) {
    const QString link = LinkOf(letter);
    return !link.isEmpty() && !folder.isEmpty() && QFile::link(QFileInfo(ResolvePath(folder)).absoluteFilePath(), link);
}

bool RemoveVirtualDrive(QChar letter) {
    return IsVirtualDrive(letter) && QFile::remove(LinkOf(letter));
}

QString GetVirtualDriveTarget(QChar letter) {
    return QFileInfo(LinkOf(letter)).symLinkTarget();
}
