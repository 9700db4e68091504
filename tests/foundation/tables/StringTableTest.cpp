#include "foundation/tables/StringTable.h"
#include "foundation/settings/QivIni.h"
#include "foundation/tables/ListItemRefList.h"
#include "support/Test.h"
#include "toolkit/io/ByteReader.h"

#include <QTreeWidget>

namespace {

using TRows = QList<QStringList>;

TStringTable Sample() {
    TStringTable table;
    table.Add({"a;b", "say \"€\""});
    table.Add({"x|y", "#1"});
    return table;
}

} // namespace

TEST(StringTable, GrowsAndStaysWide) {
    TStringTable table;
    table.SetCell(3, 2, "x");
    EXPECT_EQ(table.LineToCSV(0), ";;;");
    EXPECT_EQ(table.LineToCSV(2), ";;;x");
    EXPECT_EQ(table.LineToCSV(3), "");
    EXPECT_EQ(table.GetCell(0, 0, "?"), "?");
    table.DeleteCol(0);
    EXPECT_EQ(table.LineToCSV(2), ";;x;");
    TStringTable copy;
    copy.Assign(table);
    EXPECT_EQ(copy.LineToCSV(2), ";;x");
}

TEST(StringTable, SearchesAndSorts) {
    TStringTable table;
    table.LoadFromListViewCommaText("\"b\t10\t\",\"Ab\t\tc\",\"b\t9\"");
    EXPECT_EQ(table.Rows(), TRows({{"b", "10"}, {"Ab", "", "c"}, {"b", "9"}}));
    const std::tuple<bool, QString, int, int, bool> searches[] = {
        // part, value, first row, row found, end reached
        {false, "B", 1, 2, false}, {true, "B", 1, 1, false},   {false, "z", 0, -1, true},
        {true, "a", 2, -1, true},  {false, "b", 3, -1, false}, {false, "b", -5, 0, false},
    };
    for (const auto& [part, value, firstRow, found, end] : searches) {
        SCOPED_TRACE(value);
        bool endReached = !end;
        EXPECT_EQ(part ? table.IndexOfPart(value, 0, firstRow, endReached)
                       : table.IndexOf(value, 0, firstRow, endReached),
                  found);
        EXPECT_EQ(endReached, end);
    }
    EXPECT_EQ(table.IndexOf("z", 0), -1);
    table.Sort({0, 1}, {ctString, ctInteger});
    EXPECT_EQ(table.Rows(), TRows({{"Ab", "", "c"}, {"b", "9"}, {"b", "10"}}));
}

TEST(StringTable, FitsOnOneLine) {
    const QString text = R"("a;b";"say ""€"""|#x|y;##1#)";
    EXPECT_EQ(Sample().SaveToCSV(), text);
    TStringTable table;
    table.LoadFromCSV(text);
    EXPECT_EQ(table.Rows(), Sample().Rows());
}

TEST(StringTable, ReadsIniRowsUntilAKeyIsMissing) {
    const TTempDir dir;
    TQivIni ini(dir.Write("a.ini", "[T]\r\n0=a;b\r\n1=\r\n2=c\r\n4=d\r\n"));
    QList<qint64> events;
    const auto log = [&](qint64 value) { events += value; };
    TStringTable table;
    table.LoadFromIni(ini, "T", {log, log});
    EXPECT_EQ(table.Rows(), TRows({{"a", "b"}, {}, {"c"}}));

    Sample().SaveToIni(ini, "T");
    table.LoadFromIni(ini, "T", {log, log});
    EXPECT_EQ(table.Rows(), Sample().Rows());
    EXPECT_THAT(events, ElementsAre(0, 2, 1, 2));
}

TEST(StringTable, ReadsItsStreamAsFarAsItIsWhole) {
    QByteArray bytes;
    Sample().SaveToStream(bytes);
    const auto load = [](const QByteArray& data) {
        TStringTable table = Sample();
        TByteReader stream(data);
        table.LoadFromStream(stream);
        return table.Rows();
    };
    EXPECT_EQ(load(bytes), Sample().Rows());
    EXPECT_EQ(load(bytes.chopped(1)), Sample().Rows().first(1));
    EXPECT_THAT(load(QByteArray(bytes).replace(2, 1, "X")), IsEmpty());
    EXPECT_THAT(load(QByteArray(bytes).replace(30, 4, "\xFF\xFF\xFF\xFF")), IsEmpty());
}

TEST(StringTable, ReadsTheOlderAnsiStream) {
    QByteArray bytes;
    AppendUtf16(bytes, u"⁅VUK_STBL⁆");
    TByteReader stream(bytes + QByteArray::fromHex("0201 04000000 01000000 03000000 803B61 07"));
    TStringTable table;
    table.LoadFromStreamANSI(stream);
    EXPECT_EQ(table.Rows(), TRows({{"€", "a"}}));
    EXPECT_EQ(stream.Remaining(), 1);
}

TEST(ListItemRefList, OnlyTheCheckingFormToleratesAWrongPlace) {
    QTreeWidget view;
    TListItemRefList rows;
    rows.Add(new QTreeWidgetItem(&view));
    rows.Add(nullptr);
    QTreeWidgetItem* item = nullptr;
    EXPECT_TRUE(rows.GetItem(0, item));
    EXPECT_EQ(item, view.topLevelItem(0));
    for (const int index : {-1, 1, 2})
        EXPECT_FALSE(rows.GetItem(index, item)) << index;
    EXPECT_EQ(rows.GetItem(1), nullptr);
    EXPECT_THROW(rows.GetItem(2), EInvalidOperation);

    rows.Delete(0);
    EXPECT_EQ(view.topLevelItemCount(), 0);
    EXPECT_EQ(rows.Count(), 1);
}
