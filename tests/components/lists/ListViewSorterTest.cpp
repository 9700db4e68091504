#include "components/lists/ListViewSorter.h"

#include "foundation/settings/QivIni.h"
#include "foundation/widgets/ListViews.h"
#include "support/Test.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace {

class ListViewSorter : public testing::Test {
protected:
    void SetUp() override {
        Form.setObjectName("pList");
        List.setObjectName("lvFields");
        List.setColumnCount(2);
        ListViewFromStrings(List, {"Birne\t10", "Zitrone\t9", "Äpfel\t100"}, 1);
        Sorter.ContentTypes = {ctString, ctInteger};
        Sorter.SetToggleDirection(true);
        Form.show();
    }

    /// The rows' initials after a click on the column's header.
    QString Click(int column) {
        QTest::mouseClick(List.header()->viewport(), Qt::LeftButton, {}, {List.columnViewportPosition(column) + 20, 5});
        QString initials;
        for (const QString& row : ListViewToStrings(List))
            initials += row[0];
        return initials;
    }

    QWidget Form;
    QTreeWidget& List = *new QTreeWidget(&Form);
    TListViewSorter& Sorter = *new TListViewSorter(&List);
};

} // namespace

TEST_F(ListViewSorter, EachColumnKeepsItsDirectionAndTheSelectionStays) {
    ListViewSelectItem(List, 0);
    const QSignalSpy changes(&List, &QTreeWidget::itemSelectionChanged);
    EXPECT_EQ(Click(0), "ÄBZ");
    EXPECT_EQ(Click(0), "ZBÄ");
    EXPECT_EQ(Click(1), "ZBÄ");
    EXPECT_EQ(Click(1), "ÄBZ");
    EXPECT_EQ(Click(0), "ZBÄ");
    EXPECT_EQ(List.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_THAT(ListViewSelectedIndexes(List), ElementsAre(1));
    EXPECT_EQ(GetFocusedListIndex(List), 1);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ListViewSorter, StoresItsOrder) {
    const TTempDir folder;
    TQivIni ini(folder / "Settings.ini");
    Sorter.Sort(1, sdDescending);
    Sorter.SaveToIni(ini, "Dlg");
    EXPECT_THAT(ini.ReadSectionValues("Dlg"), ElementsAre("pList.lvFields.Col=1", "pList.lvFields.Order=0"));

    ini.WriteInteger("Dlg", "pList.lvFields.Col", 5);
    Sorter.LoadFromIni(ini, "Dlg");
    EXPECT_EQ(List.topLevelItem(0)->text(0), "Zitrone");
}

TEST_F(ListViewSorter, SearchWrapsAroundAndContinuesAfterTheSelection) {
    EXPECT_EQ(Sorter.SearchPart("NE"), 0);
    EXPECT_TRUE(Sorter.SearchPartFoundMinTwo());
    EXPECT_EQ(Sorter.SearchPartNext(), 1);
    EXPECT_EQ(Sorter.SearchPartNext(), 0);
    Sorter.ClearSearch();
    EXPECT_EQ(Sorter.SearchPartNext(), 1);
    EXPECT_EQ(Sorter.SearchPart("Kiwi"), -1);
    EXPECT_FALSE(ListViewHasSelection(List));
}
