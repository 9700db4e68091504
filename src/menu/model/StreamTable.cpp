#include "menu/model/StreamTable.h"

#include "foundation/tables/ListIndex.h"
#include "menu/model/OlderStreams.h"
#include "toolkit/components/StreamSignature.h"
#include "toolkit/text/StringList.h"

#include <QScopeGuard>
#include <QTreeWidget>

const QStringList& TStreamTable::Items(int index) const {
    return FItems[CheckedListIndex(index, Count())];
}

void TStreamTable::Assign(const QTreeWidget& listView) {
    Clear();
    for (int i = 0; i < listView.topLevelItemCount(); ++i) {
        const QTreeWidgetItem& item = *listView.topLevelItem(i);
        QStringList& row = AddItem();
        for (int column = 0; column < std::max(1, item.columnCount()); ++column)
            row += item.text(column);
    }
}

void TStreamTable::AssignTo(QTreeWidget& listView) const {
    QList<QTreeWidgetItem*> items;
    for (const QStringList& row : FItems)
        items += new QTreeWidgetItem(row);
    listView.clear();
    listView.addTopLevelItems(items);
}

void TStreamTable::LoadFromStream(TByteReader& stream) {
    Clear();
    const auto announce = qScopeGuard([this] { emit AfterLoadFromStream(); });
    if (ReadStreamSignature(stream, u"⁅VUK_STBL⁆") != 1)
        return;
    const int count = ReadSizedInteger(stream);
    if (count < 0)
        throw EReadError("Die Tabelle hat eine ungültige Zeilenzahl.");
    QList<QStringList> rows;
    while (rows.size() < count)
        rows += FromCommaText(ReadSizedAnsi(stream));
    FItems = rows;
}
