#include "foundation/files/Saving.h"

#include "foundation/files/PathText.h"
#include "toolkit/Exception.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QImage>

namespace {

template <typename NameOf>
QString FirstFreeName(int start, NameOf nameOf) {
    for (int number = start;; ++number) {
        const QString name = nameOf(QString::number(number));
        if (!QFileInfo::exists(ResolvePath(name)))
            return name;
    }
}

void RenameOrThrow(const QString& from, const QString& to) {
    if (QFile file(from); !file.rename(to))
        throw EInOutError(
            Format("Datei \"%s\" kann nicht in \"%s\" umbenannt werden. %s", from, to, file.errorString()));
}

} // namespace

QString FreeFileName(const QString& fileName, const QString& ext) {
    if (!FileExists(fileName))
        return fileName;
    return FirstFreeName(0, [&](const QString& number) { return AppendFileExt(fileName + u'~' + number, ext, true); });
}

QString NumberedFileName(const QString& fileName, const QString& separator, int start, bool force) {
    if (!force && !FileExists(fileName))
        return fileName;
    return FirstFreeName(start, [&](const QString& number) {
        return StripFileExt(fileName) + separator + number + ExtractFileExt(fileName);
    });
}

bool ConfirmOverwrite(const QString& fileName) {
    return !FileExists(fileName) ||
           Confirm(Format("Die Datei \"%s\" existiert bereits. Überschreiben?", fileName), mtWarning);
}

bool ReplaceFileByRename(const QString& target, const QString& source) {
    const QString from = ResolvePath(source);
    const QString to = ResolvePath(target);
    if (!FileExists(from))
        return false;
    if (from == to)
        return true;
    if (!FileExists(to)) {
        RenameOrThrow(from, to);
        return true;
    }

    const QString old = FreeFileName(to, "old.tmp");
    RenameOrThrow(to, old);
    try {
        RenameOrThrow(from, to);
    } catch (const EInOutError&) {
        QFile::rename(old, to);
        throw;
    }
    if (QFile file(old); !file.remove())
        throw EInOutError(Format("Datei \"%s\" kann nicht gelöscht werden. %s", old, file.errorString()));
    return true;
}

bool SaveBitmapAsJpeg(const QImage& bitmap, const QString& fileName) {
    return !bitmap.isNull() && bitmap.save(ResolvePath(fileName), "JPEG");
}
