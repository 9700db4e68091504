#include "foundation/tables/StringStrList.h"

#include "foundation/settings/IniLists.h"
#include "toolkit/xml/XmlNode.h"

#include <QTreeWidget>

int TStringStrList::AddUnique(const QString& key, const QString& value) {
    const int existing = IndexOf(key);
    if (existing < 0)
        Add(key, value);
    return existing;
}

QString TStringStrList::GetValuePartDef(const QString& partialKey, const QString& fallback) const {
    const auto matches = [&](const TStrStr& item) { return item.Key.contains(partialKey, Qt::CaseInsensitive); };
    return GetValueDef(IndexWhere(matches), fallback);
}

QStringList TStringStrList::Values() const {
    QStringList values;
    for (const TStrStr& item : FItems)
        values.append(item.Value);
    return values;
}

QString TStringStrList::Text() const {
    QString text;
    for (const auto& [key, value] : FItems)
        text += key + u'=' + value + CRLF;
    return text;
}

void TStringStrList::CopyKeyToValue() {
    for (TStrStr& item : FItems)
        item.Value = item.Key;
}

void TStringStrList::SortValuesKeys() {
    std::ranges::stable_sort(FItems, SortsBefore, [](const TStrStr& item) -> QString {
        return (item.Value.isEmpty() ? " " : item.Value) + u'|' + item.Key;
    });
}

void TStringStrList::ToListView(QTreeWidget& listView) const {
    listView.clear();
    for (const auto& [key, value] : FItems)
        listView.addTopLevelItem(new QTreeWidgetItem(QStringList{key, value}));
}

void TStringStrList::FromListView(const QTreeWidget& listView) {
    Clear();
    for (int row = 0; row < listView.topLevelItemCount(); ++row)
        Add(listView.topLevelItem(row)->text(0), listView.topLevelItem(row)->text(1));
}

void TStringStrList::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    Clear();
    for (const QString& key : ReadIniStrings(ini, section + "Keys"))
        Add(key, ini.ReadString(section + "Values", QString::number(Count())));
}

void TStringStrList::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    WriteIniList(Keys(), ini, section + "Keys");
    WriteIniList(Values(), ini, section + "Values");
}

void TStringStrList::LoadFromXML(TXmlNode node) {
    Clear();
    for (const TXmlNode& item : node.Children("Item"))
        Add(item.Attribute("Key"), item.Attribute("Value"));
}

void TStringStrList::SaveToXML(TXmlNode node) const {
    for (TXmlNode stale : node.Children("Item"))
        stale.Remove();
    for (int i = 0; i < Count(); ++i) {
        TXmlNode item = node.Add("Item", i);
        item.SetAttribute("Key", FItems[i].Key);
        item.SetAttribute("Value", FItems[i].Value);
    }
}
