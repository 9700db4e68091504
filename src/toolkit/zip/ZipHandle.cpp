#include "toolkit/zip/ZipHandle.h"

#include "platform/Paths.h"

#include <QScopeGuard>

#include <cerrno>

namespace {

QString LibraryMessage(int code, int systemCode) {
    zip_error_t error;
    zip_error_init(&error);
    const auto release = qScopeGuard([&] { zip_error_fini(&error); });
    zip_error_set(&error, code, systemCode);
    return QString::fromLocal8Bit(zip_error_strerror(&error));
}

} // namespace

TZipHandle OpenZip(const QString& fileName, int flags) {
    int code = ZIP_ER_OK;
    TZipHandle archive(zip_open(ResolvePath(fileName).toUtf8(), flags, &code), zip_discard);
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
    case ZIP_ER_WRITE:
    case ZIP_ER_SEEK:
    case ZIP_ER_CLOSE:
    case ZIP_ER_TMPOPEN:
        if (systemCode == ENOSPC)
            throw EZipDiskFull();
        break;
    }
    throw EZipError(LibraryMessage(code, systemCode));
}

void ThrowZipError(const zip_error_t* error) {
    ThrowZipError(zip_error_code_zip(error), zip_error_code_system(error));
}
