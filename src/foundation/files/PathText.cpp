#include "foundation/files/PathText.h"

#include "toolkit/io/FileNames.h"

namespace {

template <typename IsSeparator>
QString Join(const QString& path, const QString& name, QChar separator, IsSeparator isSeparator) {
    if (path.isEmpty() || name.isEmpty())
        return path + name;
    qsizetype skipped = 0;
    if (isSeparator(name[0]))
        skipped = 1;
    else if (name.size() > 1 && name[0] == u'.' && isSeparator(name[1]))
        skipped = 2;
    return (isSeparator(path.back()) ? path : path + separator) + name.mid(skipped);
}

QString WithPoint(const QString& ext) {
    return ext.startsWith(u'.') ? ext : u'.' + ext;
}

} // namespace

QString CombinePath(const QString& path, const QString& name) {
    return Join(path, name, PathDelimOf(path), IsPathDelim);
}

QString CombinePath3(const QString& a, const QString& b, const QString& c) {
    return CombinePath(a, Join(b, c, PathDelimOf(QString(a + b)), IsPathDelim));
}

QString CombinePathChar(const QString& path, const QString& name, QChar separator) {
    return Join(path, name, separator, [separator](QChar c) { return c == separator; });
}

bool HasFileExt(const QString& fileName) {
    return ExtractFileExt(fileName).size() > 1;
}

QString StripFileExt(const QString& fileName) {
    return fileName.chopped(ExtractFileExt(fileName).size());
}

QString ForceFileExt(const QString& fileName, const QString& ext) {
    if (fileName.isEmpty())
        return {};
    const QString name = StripFileExt(fileName);
    return (name.endsWith(u':') ? name + u'\\' : name) + WithPoint(ext);
}

QString AppendFileExt(const QString& fileName, const QString& ext, bool force) {
    if (fileName.isEmpty() || ext.isEmpty())
        return fileName;
    const QString name = fileName.endsWith(u'.') ? fileName.chopped(1) : fileName;
    return !force && name.endsWith(WithPoint(ext)) ? name : name + WithPoint(ext);
}

QString ParentDir(const QString& path) {
    const bool trailing = path.size() > 1 && IsPathDelim(path.back());
    const QString parent = ExtractFilePath(trailing ? path.chopped(1) : path);
    return parent.isEmpty() || IsPathDelim(parent.back()) ? parent : parent + PathDelimOf(path);
}

QString StripTrailingBackslash(const QString& path) {
    const bool strip = path.size() > 1 && IsPathDelim(path.back()) && path[path.size() - 2] != u':';
    return strip ? path.chopped(1) : path;
}

bool SameFolder(const QString& a, const QString& b) {
    return SameFileName(IncludeTrailingPathDelimiter(a), IncludeTrailingPathDelimiter(b));
}

bool IsUncPath(QStringView path) {
    return path.startsWith(u"\\\\");
}

bool HasDriveLetter(QStringView path) {
    if (path.size() < 2 || path[1] != u':')
        return false;
    return (path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z');
}

bool IsUrl(QStringView text) {
    return text.contains(u"://");
}
