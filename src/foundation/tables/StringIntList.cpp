#include "foundation/tables/StringIntList.h"

#include "foundation/settings/CustomIniFile.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/StringList.h"

#include <limits>

int TStringIntList::AddUnique(const QString& key, int value) {
    return IndexOf(key) < 0 ? Add(key, value) : -1;
}

int TStringIntList::AddUniqueValue(const QString& key, int value) {
    return IndexOfValue(value) < 0 ? Add(key, value) : -1;
}

int TStringIntList::AddUniqueReplace(const QString& key, int value) {
    const int index = IndexOf(key);
    return SetValue(index, value) ? index : Add(key, value);
}

int TStringIntList::AddUniqueValueReplace(const QString& key, int value) {
    const int index = IndexOfValue(value);
    if (index < 0)
        return Add(key, value);
    FItems[index].Key = key;
    return index;
}

void TStringIntList::IncValue(const QString& key, int startValue) {
    if (const int index = IndexOf(key); index >= 0)
        ++FItems[index].Value;
    else
        Add(key, startValue);
}

std::optional<QString> TStringIntList::KeyOfValue(int value) const {
    const int index = IndexOfValue(value);
    return index < 0 ? std::nullopt : std::optional(GetKey(index));
}

TValueCount TStringIntList::CountValue(int value) const {
    return Values().CountValue(value);
}

int TStringIntList::MaxValue() const {
    return Values().MaxValueDef(std::numeric_limits<int>::min());
}

TIntegerList TStringIntList::Values() const {
    TIntegerList values;
    for (const auto& item : FItems)
        values.Add(item.Value);
    return values;
}

QString TStringIntList::Text() const {
    QString text;
    for (const auto& [key, value] : FItems)
        text += key + u'=' + QString::number(value) + CRLF;
    return text;
}

QString TStringIntList::CommaTextWithInt() const {
    QStringList items;
    for (const auto& [key, value] : FItems)
        items.append(QString::number(value) + u'|' + key);
    return ToCommaText(items);
}

void TStringIntList::SetCommaTextWithInt(const QString& text) {
    for (const QString& item : FromCommaText(text)) {
        const qsizetype bar = item.indexOf(u'|');
        Add(item.mid(bar + 1), bar < 0 ? 0 : StrToInt(item.left(bar)));
    }
}

void TStringIntList::LoadFromIni(const TCustomIniFile& ini, const QString& section, const QString& keyPrefix) {
    Clear();
    for (int i = 0;; ++i) {
        const QString entry = ini.ReadString(section, keyPrefix + QString::number(i));
        if (entry.isEmpty())
            return;
        const qsizetype separator = entry.lastIndexOf(u';');
        if (const auto value = TryStrToInt(entry.mid(separator + 1)); value && separator >= 0)
            Add(entry.left(separator), *value);
    }
}

void TStringIntList::SaveToIni(TCustomIniFile& ini, const QString& section, const QString& keyPrefix) const {
    for (int i = 0; i < Count(); ++i)
        ini.WriteString(section, keyPrefix + QString::number(i), GetKey(i) + u';' + QString::number(GetValue(i)));
    for (int stale = Count(); ini.ValueExists(section, keyPrefix + QString::number(stale)); ++stale)
        ini.DeleteKey(section, keyPrefix + QString::number(stale));
}

void TStringIntList::LoadFromIniKV(const TCustomIniFile& ini, const QString& section, int fallback) {
    Clear();
    for (const QString& key : ini.ReadSection(section))
        Add(key, ini.ReadInteger(section, key, fallback));
}

void TStringIntList::SaveToIniKV(TCustomIniFile& ini, const QString& section) const {
    ini.EraseSection(section);
    for (const auto& [key, value] : FItems)
        ini.WriteInteger(section, key, value);
}
