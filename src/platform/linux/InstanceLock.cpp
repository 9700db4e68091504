#include "platform/InstanceLock.h"

#include "platform/linux/RuntimeFolder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TInstanceLock::TInstanceLock(const QString& name) {
    const QString folder = RuntimeFolder("locks");
    if (folder.isEmpty())
        return;
    // The file is never removed: a rival could lock the removed one while a third program locks a new one.
    const int file = open(QFile::encodeName(folder + RuntimeFileName(name)), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    FHandle = file;
    FHeldElsewhere = file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

TInstanceLock::~TInstanceLock() {
    if (FHandle >= 0)
        close(static_cast<int>(FHandle));
}
