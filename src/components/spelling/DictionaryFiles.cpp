#include "components/spelling/DictionaryFiles.h"

#include "foundation/files/PathText.h"
#include "toolkit/io/Files.h"

#include <QStandardPaths>
#include <QStringConverter>

namespace {

QStringConverter::Encoding EncodingNamed(const char* name) {
    return QStringConverter::encodingForName(name).value_or(QStringConverter::Latin1);
}

} // namespace

QStringList DictionaryFolders(const QString& dictDir, const QString& systemFolder) {
    QStringList folders{dictDir, ProgramDir()};
    folders.removeAll(QString());
    return folders + QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, systemFolder,
                                               QStandardPaths::LocateDirectory);
}

QString FindDictionaryFile(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders)
        if (const QString file = CombinePath(folder, name); FileExists(file))
            return file;
    return {};
}

QByteArray ToDictionaryText(const QString& text, const char* encoding) {
    return QStringEncoder(EncodingNamed(encoding)).encode(text);
}

QString FromDictionaryText(QByteArrayView bytes, const char* encoding) {
    return QStringDecoder(EncodingNamed(encoding)).decode(bytes);
}
