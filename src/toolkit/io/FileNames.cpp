#include "toolkit/io/FileNames.h"

#include "toolkit/text/Text.h"
#include "toolkit/text/Wildcards.h"

namespace {

bool HasDriveLetter(QStringView path) {
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter();
}

qsizetype LastDelimiter(QStringView path) {
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

qsizetype NameStart(QStringView path) {
    return std::max<qsizetype>(LastDelimiter(path) + 1, HasDriveLetter(path) ? 2 : 0);
}

qsizetype ExtensionStart(QStringView path) {
    const qsizetype point = path.lastIndexOf(u'.');
    return point >= NameStart(path) ? point : path.size();
}

} // namespace

QString ExtractFileName(const QString& path) {
    return path.sliced(NameStart(path));
}

QString ExtractFilePath(const QString& path) {
    return path.first(NameStart(path));
}

QString ExtractFileDir(const QString& path) {
    const QString folder = ExtractFilePath(path);
    const bool isRoot = folder.size() == (HasDriveLetter(folder) ? 3 : 1);
    return isRoot ? folder : ExcludeTrailingPathDelimiter(folder);
}

QString ExtractFileExt(const QString& path) {
    return path.sliced(ExtensionStart(path));
}

QString ExtractFileDrive(const QString& path, TPathStyle style) {
    if (HasDriveLetter(path))
        return path.first(2);
    if (style == pathPosix && path.startsWith(u'/'))
        return path.first(1);

    const QString stored = ToStoredPath(path);
    if (!stored.startsWith(u"\\\\"))
        return {};
    const qsizetype serverEnd = stored.indexOf(u'\\', 2);
    return serverEnd < 0 ? path : path.left(stored.indexOf(u'\\', serverEnd + 1));
}

QString ChangeFileExt(const QString& path, const QString& extension) {
    return path.first(ExtensionStart(path)) + extension;
}

QChar PathDelimOf(QStringView path) {
    const qsizetype last = LastDelimiter(path);
    if (last >= 0)
        return path[last];
    return HasDriveLetter(path) ? QChar(u'\\') : PathDelim();
}

QString IncludeTrailingPathDelimiter(const QString& path) {
    return path.isEmpty() || IsPathDelim(path.back()) ? path : path + PathDelimOf(path);
}

QString ExcludeTrailingPathDelimiter(const QString& path) {
    return !path.isEmpty() && IsPathDelim(path.back()) ? path.chopped(1) : path;
}

bool SameFileName(const QString& a, const QString& b) {
    return SameText(ToStoredPath(a), ToStoredPath(b));
}

bool MatchesMask(QStringView name, QStringView mask) {
    if (mask.endsWith(u".*") && !name.contains(u'.'))
        mask.chop(2);

    return FitsWildcards(name, mask, u'*', u'?');
}
