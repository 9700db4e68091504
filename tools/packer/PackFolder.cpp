#include "packer/PackFolder.h"

#include "packer/Ingredients.h"
#include "packer/ProjectSource.h"
#include "packer/SoundSource.h"
#include "toolkit/Exception.h"
#include "toolkit/io/Files.h"
#include "toolkit/zip/ZipWriter.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

void PackZip(const QString& source, const QString& target) {
    const QTemporaryDir content;
    PackFolder(source, content.path());
    TZipWriter archive;
    for (QDirIterator files(content.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        archive.AddFile(QDir(content.path()).relativeFilePath(file), file);
    }
    archive.Write(target);
}

void PackPicture(const QString& source, const QString& target) {
    if (!RenderSvg(source).save(target))
        throw EInOutError("cannot write " + target);
}

void PackText(const QString& source, const QString& target) {
    WriteFileBytes(target, RvfFromHtml(source).toLatin1());
}

void PackSound(const QString& source, const QString& target) {
    WriteFileBytes(target, WavFromScore(QString::fromUtf8(ReadFileBytes(source))));
}

void Copy(const QString& source, const QString& target) {
    WriteFileBytes(target, ReadFileBytes(source));
}

/// What becomes of a source. The first group of the pattern is the name of the result.
struct TRule {
    const char* Pattern;
    void (*Pack)(const QString& source, const QString& target);
};

/// The first that matches counts; the name of a folder ends with "/".
constexpr TRule Rules[] = {
    {R"((.*\.jix)/)", PackProject},
    {R"((.*\.jxd)/)", PackDesign},
    {R"((.*\.zip)/)", PackZip},
    {R"((.*)/)", PackFolder},
    {R"((.*\.(?:png|jpg|bmp|ico))\.svg)", PackPicture},
    {R"((.*\.rvf)\.html)", PackText},
    {R"((.*\.wav)\.txt)", PackSound},
    {R"((.*))", Copy},
};

void PackEntry(const QFileInfo& source, const QDir& target) {
    const QString name = source.isDir() ? source.fileName() + u'/' : source.fileName();
    for (const TRule& rule : Rules) {
        const auto match = QRegularExpression(QRegularExpression::anchoredPattern(rule.Pattern)).match(name);
        if (match.hasMatch())
            return rule.Pack(source.filePath(), target.filePath(match.captured(1)));
    }
}

} // namespace

void PackFolder(const QString& source, const QString& target) {
    if (!DirectoryExists(source) || !ForceDirectories(target))
        throw EInOutError("cannot pack " + source + " into " + target);
    for (const QFileInfo& entry : ListDirectory(source)) {
        try {
            if (!entry.fileName().startsWith(u'_'))
                PackEntry(entry, target);
        } catch (const Exception& error) {
            throw Exception(entry.fileName() + ": " + error.Message());
        }
    }
}
