#include "foundation/files/FileState.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "toolkit/Exception.h"
#include "toolkit/text/Format.h"

bool IsFileLocked(const QString& fileName) {
    const QFileInfo file(ResolvePath(fileName));
    return file.isFile() && IsFileHeldOpen(file.filePath());
}

void RequireUnlockedFile(const QString& fileName) {
    if (IsFileLocked(fileName))
        throw EInOutError(Format("Die Datei \"%s\" ist von einem anderen Programm exklusiv geöffnet. Schließen Sie "
                                 "dort zunächst die Datei, um sie hier nutzen zu können.",
                                 fileName));
}

bool IsFileReadOnly(const QString& fileName) {
    return FileAttributesOf(QFileInfo(ResolvePath(fileName))).testFlag(faReadOnly);
}

QDateTime FileTimeToLocalDateTime(qint64 fileTime) {
    constexpr qint64 StepsPerMs = 10'000;
    return QDate(1601, 1, 1).startOfDay(Qt::UTC).addMSecs(fileTime / StepsPerMs).toLocalTime();
}
