#include "foundation/files/ExeIcon.h"

#include "foundation/files/PeImage.h"
#include "platform/Paths.h"
#include "toolkit/Exception.h"
#include "toolkit/io/ByteReader.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"

#include <QSaveFile>

namespace {

constexpr qint64 MaxIconFileSize = 1 << 20;

/// Icon files and icon groups begin alike, and so do their entries.
constexpr qint64 SharedHeaderSize = 4;
constexpr qint64 SharedEntrySize = 12;
constexpr qint64 ImageSizeField = 8;

constexpr quint16 IconType = 3;
constexpr quint16 GroupIconType = 14;
constexpr quint16 English = 1033;
const QString MainIcon = QStringLiteral("MAINICON");

/// Windows' numbers for the failures, which the messages carry on every system.
enum TErrorCode { ecOpenFailed = 110, ecBadFormat = 193, ecNameNotFound = 1814, ecLanguageNotFound = 1815 };

[[noreturn]] void Fail(const QString& step, const QString& reason, TErrorCode code) {
    throw Exception(Format("%s %s (%d)", step, reason.endsWith(u'.') ? reason : reason + u'.', int(code)));
}

/// Reports whatever `action` throws as a failure of the named step.
template <typename Action>
auto Step(const QString& step, TErrorCode code, Action action) {
    try {
        return action();
    } catch (const Exception& error) {
        Fail(step, error.Message(), code);
    }
}

struct TIconImage {
    QByteArray Entry;
    QByteArray Data;
};

std::vector<TIconImage> ParseIconFile(const QByteArray& file) {
    TByteReader directory(file);
    TByteReader content(file);
    directory.Skip(SharedHeaderSize);
    std::vector<TIconImage> images(directory.Read<quint16>());
    qint64 total = 0;
    for (TIconImage& image : images) {
        image.Entry = directory.ReadBytes(SharedEntrySize);
        content.Seek(directory.Read<quint32>());
        image.Data = content.ReadBytes(qFromLittleEndian<quint32>(image.Entry.constData() + ImageSizeField));
        // Entries may share their data, but must not multiply it without bound.
        total += image.Data.size();
        if (total > 16 * MaxIconFileSize)
            throw Exception("Icon file is too large.");
    }
    return images;
}

std::vector<TIconImage> ReadIconFile(const QString& fileName) {
    const QByteArray file = OpenFileStream(fileName, QIODevice::ReadOnly)->read(MaxIconFileSize + 1);
    if (file.size() > MaxIconFileSize)
        throw Exception("Icon file is too large.");
    try {
        if (std::vector<TIconImage> images = ParseIconFile(file); !images.empty() && !file.startsWith("MZ"))
            return images;
    } catch (const EReadError&) {
        // Truncated, which is one more way of being invalid.
    }
    throw Exception("Icon file is invalid.");
}

/// Removes a resource in the first of its languages and returns it.
std::optional<QByteArray> Take(TResourceNames& names, const TResourceId& name) {
    const auto found = names.find(name);
    if (found == names.end() || found->second.empty())
        return {};
    QByteArray data = found->second.extract(found->second.begin()).mapped();
    if (found->second.empty())
        names.erase(found);
    return data;
}

QList<quint16> ImagesOfGroup(const QByteArray& group) {
    TByteReader reader(group);
    reader.Skip(SharedHeaderSize);
    QList<quint16> ids(reader.Read<quint16>());
    for (quint16& id : ids) {
        reader.Skip(SharedEntrySize);
        id = reader.Read<quint16>();
    }
    return ids;
}

void ReplaceMainIcon(TResources& resources, const std::vector<TIconImage>& images) {
    const std::optional<QByteArray> oldGroup = Take(resources[GroupIconType], MainIcon);
    if (!oldGroup)
        Fail("FindResource failed (1).", "The program has no icon named " + MainIcon, ecNameNotFound);
    for (const quint16 id : Step("LoadResource failed (1).", ecBadFormat, [&] { return ImagesOfGroup(*oldGroup); })) {
        if (!Take(resources[IconType], id))
            Fail("GetResourceLanguage failed (2).", "An image of the program's icon is missing", ecLanguageNotFound);
    }

    QByteArray group = oldGroup->first(SharedHeaderSize);
    AppendLittleEndian(group, static_cast<quint16>(images.size()));
    quint16 id = 0;
    for (const TIconImage& image : images) {
        resources[IconType][++id] = {{English, image.Data}};
        group += image.Entry;
        AppendLittleEndian(group, id);
    }
    resources[GroupIconType][MainIcon] = {{English, group}};
}

void SaveAtomically(const QString& fileName, const QByteArray& content) {
    QSaveFile file(ResolvePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw EInOutError(file.errorString());
}

} // namespace

void ReplaceExeIcon(const QString& exeFile, const QString& iconFile) {
    const std::vector<TIconImage> images = ReadIconFile(iconFile);
    const TPeImage program =
        Step("BeginUpdateResource failed (1).", ecOpenFailed, [&] { return TPeImage(ReadFileBytes(exeFile)); });
    TResources resources = Step("LoadLibraryEx failed (1).", ecBadFormat, [&] { return program.ReadResources(); });
    ReplaceMainIcon(resources, images);
    Step("EndUpdateResource failed.", ecOpenFailed, [&] { SaveAtomically(exeFile, program.WithResources(resources)); });
}
