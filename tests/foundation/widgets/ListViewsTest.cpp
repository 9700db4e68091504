#include "foundation/widgets/ListViews.h"
#include "foundation/widgets/ListEditing.h"
#include "support/Test.h"

#include <QHeaderView>
#include <QSignalSpy>

namespace {

/// A list of one-letter items, written as a word whose capitals are the selected ones.
class TLetterList : public QTreeWidget {
public:
    explicit TLetterList(const QString& letters, SelectionMode mode = ExtendedSelection) {
        setSelectionMode(mode);
        ListViewFromStrings(*this, letters.toLower().split(""), 0);
        for (int index = 0; index < letters.size(); ++index)
            if (letters[index].isUpper())
                ListViewSelectItem(*this, index);
    }

    QString Letters() const {
        QString letters = ListViewToStrings(*this).join("");
        for (const int index : ListViewSelectedIndexes(*this))
            letters[index] = letters[index].toUpper();
        return letters;
    }
};

} // namespace

TEST(ListViews, MovedItemEndsSelectedWithOneSignal) {
    for (const auto& [from, to, letters] : {std::tuple{0, 2, "bcA"}, {2, 0, "Cab"}, {1, -4, "Bac"}, {0, 9, "bcA"}}) {
        TLetterList list("Abc", QTreeWidget::SingleSelection);
        const QSignalSpy changes(&list, &QTreeWidget::itemSelectionChanged);
        EXPECT_TRUE(ListViewMoveItem(list, from, to));
        EXPECT_EQ(list.Letters(), letters);
        EXPECT_EQ(changes.size(), 1);
    }
    TLetterList list("abC");
    EXPECT_FALSE(ListViewMoveSelectedDown(list));
    EXPECT_FALSE(ListViewMoveItem(list, 3, 0));
    EXPECT_TRUE(ListViewMoveSelectedUp(list));
    EXPECT_EQ(list.Letters(), "aCb");
}

TEST(ListViews, SelectionMovesSilentlyAndKeepsTheFocus) {
    TLetterList list("abCDe");
    list.setCurrentItem(list.topLevelItem(2), 0, QItemSelectionModel::NoUpdate);
    const QSignalSpy changes(&list, &QTreeWidget::itemSelectionChanged);
    QList<QPoint> moves;
    EXPECT_TRUE(MoveListItemsUp(list, [&](int from, int to) { moves.append({from, to}); }));
    EXPECT_THAT(moves, ElementsAre(QPoint(2, 1), QPoint(3, 2)));
    EXPECT_EQ(list.Letters(), "aCDbe");
    EXPECT_EQ(GetFocusedListIndex(list), 1);

    EXPECT_TRUE(MoveListItemsUp(list));
    EXPECT_FALSE(MoveListItemsUp(list));
    EXPECT_TRUE(MoveListItemsDown(list));
    EXPECT_EQ(list.Letters(), "aCDbe");
    EXPECT_THAT(changes, IsEmpty());
}

TEST(ListViews, ListBoxEntryMovesWithinTheList) {
    QListWidget list;
    list.addItems({"a", "b", "c"});
    EXPECT_FALSE(ListBoxMoveSelected(list, 1));
    list.setCurrentRow(0);
    EXPECT_TRUE(ListBoxMoveSelected(list, 2));
    EXPECT_FALSE(ListBoxMoveSelected(list, 1));
    EXPECT_TRUE(ListBoxMoveSelected(list, -1));
    EXPECT_EQ(list.item(1)->text(), "a");
    EXPECT_TRUE(list.item(1)->isSelected());
}

TEST(ListViews, DeletingAsksSparesVetoedItemsAndSelectsTheNeighbour) {
    struct TCase {
        QString Before;
        TModalResult Answer;
        QStringList Questions;
        TDeleteResult Result;
        QString After;
    };
    for (const TCase& c : std::initializer_list<TCase>{
             {"abC", mrYes, {"Eintrag \"c\" löschen?"}, drDeleted, "aB"},
             {"aBc", mrNo, {"Eintrag \"b\" löschen?"}, drCancelled, "aBc"},
             {"aX", mrYes, {}, drVetoed, "aX"},
             {"abc", mrYes, {}, drCancelled, "abc"},
             {"aBcD", mrYes, {"2 Einträge löschen?"}, drDeleted, "aC"},
             {"AXBc", mrYes, {"3 Einträge löschen?"}, drPartlyDeleted, "Xc"},
             {"XX", mrYes, {"2 Einträge löschen?"}, drVetoed, "XX"},
         }) {
        SCOPED_TRACE(c.Before);
        TLetterList list(c.Before);
        const TScriptedMessages messages(QList<TModalResult>(c.Questions.size(), c.Answer));
        EXPECT_EQ(ListViewDeleteSelected(list, true, [](auto& item) { return item.text(0) != "x"; }), c.Result);
        EXPECT_EQ(messages.Texts(), c.Questions);
        EXPECT_EQ(list.Letters(), c.After);
    }
}

TEST(ListViews, ClearingTheSelectionIsOneChange) {
    TLetterList list("AbCD");
    const QSignalSpy changes(&list, &QTreeWidget::itemSelectionChanged);
    ListViewClearSelection(list);
    ListViewClearSelection(list);
    EXPECT_EQ(changes.size(), 1);
}

TEST(ListViews, TextFormPadsRowsAndCanBeSearched) {
    QTreeWidget list;
    ListViewFromCommaText(list, "\"Mein Titel\ta\",,\"b\t1\t2\t3\"", 2);
    EXPECT_THAT(ListViewToStrings(list), ElementsAre("Mein Titel\ta\t", "b\t1\t2\t3"));
    EXPECT_EQ(ListViewIndexOfCaption(list, "B"), 1);
    EXPECT_EQ(ListViewFindText(list, "tit", -3), 0);
    EXPECT_EQ(ListViewFindText(list, "tit", 1), -1);
    EXPECT_EQ(ListViewIndexOfSubItem(list, "", 1), 0);
    EXPECT_EQ(ListViewIndexOfSubItem(list, "", 2), -1);

    ListItemClearSubItems(*list.topLevelItem(1));
    SetListItemSubItem(*list.topLevelItem(1), 1, "x");
    EXPECT_EQ(ListViewToStrings(list).last(), "b\t\tx");
}

TEST(ListViews, ColumnsLeaveRoomForAScrollBar) {
    TLetterList list("ab");
    list.setColumnCount(3);
    list.resize(400, 120);
    list.show();
    ListViewFillColumn(list, 1);
    EXPECT_EQ(list.header()->length(), list.viewport()->width() - GetScrollBarWidth());
    ListViewFromStrings(list, QStringList(99, "row"), 0);
    ASSERT_TRUE(Eventually([&] { return HasVScrollBar(list); }));
    EXPECT_EQ(list.header()->length(), list.viewport()->width());
}

TEST(ListViews, CheckBoxIsHitOnlyOnItself) {
    TLetterList list("ab");
    list.setRootIsDecorated(false);
    ListViewCheckAll(list);
    EXPECT_TRUE(ListViewHasChecked(list));
    ListViewInvertChecks(list);
    EXPECT_FALSE(ListViewHasChecked(list));
    list.show();
    const QRect row = list.visualItemRect(list.topLevelItem(1));
    EXPECT_TRUE(ListViewHitStateIcon(list, {8, row.center().y()}).OnStateIcon);
    EXPECT_FALSE(ListViewHitStateIcon(list, row.center()).OnStateIcon);
    EXPECT_EQ(ListViewHitStateIcon(list, row.center()).Item, list.topLevelItem(1));
}
