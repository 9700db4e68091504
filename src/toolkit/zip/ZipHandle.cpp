#include "toolkit/zip/ZipHandle.h"

#include "platform/Paths.h"
#include "toolkit/text/Format.h"

#include <cerrno>

namespace {

/// The library's own texts are English, and so are the system's unless it is set to German.
QString ReasonOf(int code, int systemCode) {
    switch (systemCode) {
    case EACCES:
    case EPERM:
        return "Der Zugriff wurde verweigert.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case EFBIG:
        return "Die Datei ist zu groß für den Datenträger.";
    case EIO:
        return "Der Datenträger meldet einen Fehler.";
    case ENOENT:
        return "Der Pfad wurde nicht gefunden.";
    default:
        return Format("Fehlercode %d/%d.", code, systemCode);
    }
}

} // namespace

TZipHandle OpenZip(const QString& fileName, int flags) {
    const QByteArray path = ResolvePath(fileName).toUtf8();
    int code = ZIP_ER_OK;
    errno = 0;
    TZipHandle archive(zip_open(path, flags, &code), zip_discard);
    if (!archive)
        ThrowZipError(code, errno);
    return archive;
}

void ThrowZipError(int code, int systemCode) {
    switch (code) {
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        throw EZipPassword();
    case ZIP_ER_NOENT:
        throw EZipError("Die Datei wurde nicht gefunden.");
    case ZIP_ER_NOZIP:
        throw EZipError("Die Datei ist kein ZIP-Archiv oder ist unvollständig.");
    case ZIP_ER_CRC:
    case ZIP_ER_EOF:
    case ZIP_ER_INCONS:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        throw EZipError("Das Archiv ist beschädigt.");
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_MULTIDISK:
        throw EZipError("Diese Art von ZIP-Archiv wird nicht unterstützt.");
    case ZIP_ER_WRITE:
    case ZIP_ER_SEEK:
    case ZIP_ER_CLOSE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
        if (systemCode == ENOSPC)
            throw EZipDiskFull();
        if (code != ZIP_ER_SEEK)
            throw EZipError("Das Archiv kann nicht geschrieben werden. " + ReasonOf(code, systemCode));
        break;
    }
    throw EZipError("Auf das Archiv kann nicht zugegriffen werden. " + ReasonOf(code, systemCode));
}

void ThrowZipError(const zip_error_t* error) {
    ThrowZipError(zip_error_code_zip(error), zip_error_code_system(error));
}
