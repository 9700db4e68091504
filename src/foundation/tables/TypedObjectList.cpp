#include "foundation/tables/TypedObjectList.h"

#include "foundation/text/NumberTexts.h"

void EraseNumberedSections(TCustomIniFile& ini, const QString& prefix) {
    for (const QString& section : ini.ReadSections()) {
        if (section.startsWith(prefix, Qt::CaseInsensitive) && IsIntegerText(section.mid(prefix.size()), false))
            ini.EraseSection(section);
    }
}
