#pragma once

#include "foundation/tables/KeyedList.h"

#include <concepts>

class QTreeWidget;
class TCustomIniFile;
class TXmlNode;

using TStrStr = TKeyValue<QString>;

/// Keys with a text each.
class TStringStrList : public TKeyedList<QString> {
public:
    using TKeyedList::Add;
    using TKeyedList::TKeyedList;

    int Add(const TStrStr& item) { return Append(item); }
    /// Stores a number in decimal, and a Boolean as "1" or "0".
    int Add(const QString& key, std::integral auto value) { return Add(key, QString::number(value)); }

    /// Returns the index of the key that is already there, and -1 when it added the pair.
    int AddUnique(const QString& key, const QString& value);

    /// The value of the first key that contains `partialKey`.
    QString GetValuePartDef(const QString& partialKey, const QString& fallback) const;
    QStringList Values() const;
    /// Lines of "key=value".
    QString Text() const;

    void CopyKeyToValue();
    /// By value, and equal values by key.
    void SortValuesKeys();

    /// Keys in the first column, values in the second.
    void ToListView(QTreeWidget& listView) const;
    void FromListView(const QTreeWidget& listView);

    /// Uses two sections, whose names continue `section` with "Keys" and "Values".
    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

    void LoadFromXML(TXmlNode node);
    void SaveToXML(TXmlNode node) const;
};
