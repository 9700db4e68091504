#include "player/util/IndexedStrings.h"

#include "foundation/settings/CustomIniFile.h"
#include "toolkit/text/CommaText.h"

void WriteIndexedStrings(TCustomIniFile& ini, const QString& keyPrefix, const QString& section,
                         const QStringList& strings, bool asCommaText) {
    for (qsizetype i = 0; i < strings.size(); ++i)
        ini.WriteString(section, keyPrefix + QString::number(i),
                        asCommaText ? TextToCommaText(strings[i]) : strings[i]);
}

QStringList ReadIndexedStrings(const TCustomIniFile& ini, const QString& keyPrefix, const QString& section,
                               bool fromCommaText) {
    QStringList strings;
    const auto nextKey = [&] { return keyPrefix + QString::number(strings.size()); };
    while (ini.ValueExists(section, nextKey())) {
        const QString value = ini.ReadString(section, nextKey());
        strings.append(fromCommaText ? CommaTextToText(value) : value);
    }
    return strings;
}

void SaveIndexedSection(TCustomIniFile& ini, const QString& section, const QStringList& strings, bool asCommaText) {
    ini.EraseSection(section);
    WriteIndexedStrings(ini, {}, section, strings, asCommaText);
}

QStringList LoadIndexedSection(const TCustomIniFile& ini, const QString& section, bool fromCommaText) {
    return ReadIndexedStrings(ini, {}, section, fromCommaText);
}
