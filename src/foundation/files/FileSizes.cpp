#include "foundation/files/FileSizes.h"

#include "foundation/text/NumberTexts.h"
#include "platform/Paths.h"
#include "toolkit/text/Numbers.h"

#include <QDirIterator>

#include <array>
#include <cmath>

namespace {

constexpr int UnitStep = 1024;

} // namespace

qint64 GetFileSize64(const QString& fileName) {
    const QFileInfo file(ResolvePath(fileName));
    return file.exists() ? SearchRecSize(file) : -1;
}

qint64 SearchRecSize(const QFileInfo& entry) {
    return entry.isDir() ? 0 : entry.size();
}

void AddFolderSize(const QString& folder, qint64& size) {
    if (folder.isEmpty())
        return;
    QDirIterator files(ResolvePath(folder), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        size += files.nextFileInfo().size();
}

QString FormatByteSize(const QString& format, qint64 size) {
    constexpr std::array units = {" Bytes", " KB", " MB", " GB", " TB", " PB", " EB"};
    double value = std::abs(static_cast<double>(size));
    size_t unit = 0;
    for (; value >= UnitStep; ++unit)
        value /= UnitStep;
    const QString number =
        FormatFloatSep(format, FormatSettings().ThousandSeparator, FormatSettings().DecimalSeparator, value);
    return (size < 0 ? "-" : "") + number + units[unit];
}

QString FormatByteSizeDefault(qint64 size) {
    return FormatByteSize(",0.#", size);
}

QString FormatByteSizeExact(qint64 size) {
    const QString rounded = FormatByteSizeDefault(size);
    return size < UnitStep ? rounded : rounded + " (" + FormatGrouped(static_cast<double>(size)) + " Bytes)";
}
