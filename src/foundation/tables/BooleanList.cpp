#include "foundation/tables/BooleanList.h"

#include "foundation/settings/CustomIniFile.h"
#include "toolkit/text/Text.h"

QString TBooleanList::Text() const {
    QString text;
    for (const bool value : FItems)
        text += (value ? "Ja" : "Nein") + CRLF;
    return text;
}

void TBooleanList::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    Clear();
    while (!ini.ReadString(section, QString::number(Count())).isEmpty())
        Add(ini.ReadBool(section, QString::number(Count())));
}

void TBooleanList::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.EraseSection(section);
    for (int i = 0; i < Count(); ++i)
        ini.WriteBool(section, QString::number(i), FItems[i]);
}
