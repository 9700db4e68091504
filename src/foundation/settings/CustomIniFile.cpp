#include "foundation/settings/CustomIniFile.h"

#include "foundation/text/DateFormats.h"
#include "foundation/text/NumberTexts.h"
#include "toolkit/text/Numbers.h"

#include <algorithm>

namespace {

bool BeginsWithDay(const QString& text) {
    return text.size() > 5 && text[2] == u'.' && text[5] == u'.';
}

} // namespace

bool TCustomIniFile::HoldsKeys(const QString& section) const {
    // A line without "=" or a section below is listed too, but has no value.
    return std::ranges::any_of(ReadSection(section), [&](const QString& name) { return ValueExists(section, name); });
}

QStringList TCustomIniFile::ReadSubSections(const QString& section) const {
    const QString prefix = section.isEmpty() ? QString() : section + u'\\';
    QStringList below;
    for (const QString& name : ReadSections()) {
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            below.append(name.mid(prefix.size()));
    }
    return below;
}

bool TCustomIniFile::ReadBool(const QString& section, const QString& ident, bool fallback) const {
    return ReadString(section, ident, fallback ? "1" : "0") == u"1";
}

void TCustomIniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

int TCustomIniFile::ReadInteger(const QString& section, const QString& ident, int fallback) const {
    return StrToIntDef(ReadString(section, ident), fallback);
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& ident, int value) {
    WriteString(section, ident, QString::number(value));
}

QDate TCustomIniFile::ReadDate(const QString& section, const QString& ident, QDate fallback) const {
    if (!ValueExists(section, ident))
        return fallback;
    const QString text = ReadString(section, ident);
    return StrToDateTimeByFormat(BeginsWithDay(text) ? "DD.MM.YYYY" : "YYYY-MM-DD", text).date();
}

QTime TCustomIniFile::ReadTime(const QString& section, const QString& ident, QTime fallback) const {
    if (!ValueExists(section, ident))
        return fallback;
    return StrToDateTimeByFormat("HH:NN:SS", ReadString(section, ident)).time();
}

QDateTime TCustomIniFile::ReadDateTime(const QString& section, const QString& ident, const QDateTime& fallback) const {
    if (!ValueExists(section, ident))
        return fallback;
    const QString text = ReadString(section, ident);
    return StrToDateTimeByFormat(BeginsWithDay(text) ? "DD.MM.YYYY [HH:NN:SS]" : "YYYY-MM-DD HH:NN:SS", text);
}

void TCustomIniFile::WriteDate(const QString& section, const QString& ident, QDate value) {
    WriteString(section, ident, value.toString(u"yyyy-MM-dd"));
}

void TCustomIniFile::WriteTime(const QString& section, const QString& ident, QTime value) {
    WriteString(section, ident, value.toString(u"HH:mm:ss"));
}

void TCustomIniFile::WriteDateTime(const QString& section, const QString& ident, const QDateTime& value) {
    WriteString(section, ident, value.toString(u"yyyy-MM-dd HH:mm:ss"));
}

double ReadIniFloat(const TCustomIniFile& ini, const QString& section, const QString& key, double fallback) {
    return IniStrToFloat(ini.ReadString(section, key), fallback);
}

void WriteIniFloat(TCustomIniFile& ini, const QString& section, const QString& key, int precision, double value) {
    ini.WriteString(section, key, FloatToIniStr(value, precision));
}
