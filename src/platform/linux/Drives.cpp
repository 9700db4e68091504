#include "platform/Drives.h"

#include "platform/Paths.h"
#include "platform/linux/RuntimeFolder.h"

#include <QFileInfo>
#include <QStorageInfo>

// A virtual drive is a link named by its letter. C stands for the real file system.

QString GetDriveLetters() {
    const QString folder = RuntimeFolder("drives");
    QString letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter == 'C' || (!folder.isEmpty() && QFileInfo(folder + letter).isSymLink()))
            letters += letter;
    }
    return letters;
}

QString DriveRootOf(const QString& folder) {
    const QStorageInfo volume(ResolvePath(folder));
    return !volume.isValid() || volume.isRoot() ? folder : volume.rootPath();
}
