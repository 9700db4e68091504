#pragma once

#include "foundation/tables/ValueList.h"

class TCustomIniFile;

/// A list of switches.
class TBooleanList : public TPlainValueList<bool> {
public:
    using TPlainValueList::TPlainValueList;

    TBooleanList() = default;
    TBooleanList(int valuesCount, bool value) { AddValues(valuesCount, value); }

    void AddValues(int valuesCount, bool value) { SetSize(Count() + std::max(valuesCount, 0), value); }
    void SetSize(int valueCount, bool padding) { FItems.resize(std::max(valueCount, 0), padding); }
    void SetAllValues(bool value) { FItems.fill(value); }

    /// Both overwrite the value at `index`, and pad a list that is too short.
    void SetValueAlways(int index, bool value, bool padding) { SetOrPad(index, value, padding); }
    void InsertValue(int index, bool value) { SetOrPad(index, value, false); }

    /// Lines of "Ja" and "Nein".
    QString Text() const;

    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;
};
