#include "components/spelling/Thesaurus.h"

#include "components/spelling/DictionaryFiles.h"
#include "foundation/files/PathText.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

#include <QRegularExpression>

#include <cstdio>
#include <mythes.hxx>
#include <span>

namespace {

constexpr char DataFile[] = "th_de_DE_v2.dat";

} // namespace

TThesaurus::TThesaurus(const QString& dictDir) : FDictDir(dictDir) {}

TThesaurus::~TThesaurus() = default;

QString TThesaurus::FileName() const {
    const QStringList folders = DictionaryFolders(FDictDir, "mythes");
    const QString found = FindDictionaryFile(folders, DataFile);
    return found.isEmpty() ? CombinePath(folders.first(), DataFile) : found;
}

QList<QStringList> TThesaurus::Lookup(const QString& word) {
    // The engine answers an empty key with the first entry of its index.
    if (word.isEmpty())
        return {};
    if (!FEngine) {
        const QString data = FileName();
        FEngine = std::make_unique<MyThes>(QFile::encodeName(ResolvePath(ChangeFileExt(data, ".idx"))).constData(),
                                           QFile::encodeName(ResolvePath(data)).constData());
    }
    const char* encoding = FEngine->get_th_encoding();
    if (!encoding)
        return {};

    const QByteArray key = ToDictionaryText(word.toLower(), encoding);
    mentry* entries = nullptr;
    const int count = FEngine->Lookup(key.constData(), int(key.size()), &entries);
    QList<QStringList> meanings;
    for (const mentry& entry : std::span(entries, count)) {
        QStringList synonyms;
        for (const char* synonym : std::span(entry.psyns, entry.count))
            synonyms += FromDictionaryText(synonym, encoding);
        synonyms.removeIf([](const QString& synonym) { return synonym.contains("..."); }); // Mere parts of words.
        if (!synonyms.isEmpty() && !meanings.contains(synonyms))
            meanings += synonyms;
    }
    FEngine->CleanUpAfterLookup(&entries, count);
    return meanings;
}

QString WithoutRemarks(QString synonym) {
    static const QRegularExpression remark(R"(\([^)]*\))");
    return synonym.remove(remark).simplified();
}
