#include "components/lists/ListViewEdit.h"

#include "foundation/widgets/ListEditing.h"
#include "foundation/widgets/ListViews.h"
#include "support/Test.h"

#include <utility>

namespace {

/// A list of A, B and C with one field, which must not be empty.
class ListViewEdit : public testing::Test {
protected:
    void SetUp() override {
        List.setSelectionMode(QAbstractItemView::ExtendedSelection);
        ListViewFromStrings(List, {"A", "B", "C"}, 0);
        QObject::connect(&Edit, &TListViewEdit::OnNew, [this](bool byUser) { Type(byUser ? "(neu)" : ""); });
        QObject::connect(&Edit, &TListViewEdit::OnSelectItem, [this](QTreeWidgetItem* row) { Type(row->text(0)); });
        QObject::connect(&Edit, &TListViewEdit::OnPostMulti, [this](const QList<QTreeWidgetItem*>& rows) {
            for (QTreeWidgetItem* row : rows)
                row->setText(0, Field);
        });
        QObject::connect(&Edit, &TListViewEdit::OnDelete, [this](QTreeWidgetItem* row) { Log += row->text(0); });
        Edit.OnPostCheck = [this](QTreeWidgetItem*) { return !Field.isEmpty(); };
        Edit.OnPostQuery = Edit.OnDeleteQuery = [this](QTreeWidgetItem*) {
            Log += "?";
            return Answer;
        };
        Edit.SelectItemInit();
    }

    void Type(const QString& text) {
        Field = text;
        Edit.SetChanged(true);
    }

    void Click(int index, QItemSelectionModel::SelectionFlag how = QItemSelectionModel::ClearAndSelect) {
        List.setCurrentItem(List.topLevelItem(index), 0, how);
        Settled();
    }

    /// The field, once it has followed the selection.
    QString Settled() {
        EXPECT_TRUE(Eventually([this] { return !Edit.IsLoadPending(); }));
        return Field;
    }

    QString Rows() const { return ListViewToStrings(List).join(u' '); }

    QTreeWidget List;
    TListViewEdit& Edit = *new TListViewEdit(&List);
    QString Field;
    QStringList Log;
    bool Answer = true;
};

} // namespace

TEST_F(ListViewEdit, AsksOnceBeforeAChangedRowIsLeft) {
    Click(0);
    EXPECT_FALSE(Edit.Changed());
    Type("A2");
    Click(1);
    Type("B2");
    Answer = false;
    Click(2);
    EXPECT_EQ(Field, "C");
    EXPECT_EQ(Rows(), "A2 B C");
    EXPECT_THAT(Log, SizeIs(2));
    EXPECT_TRUE(Edit.ChangedAnyTime);
}

TEST_F(ListViewEdit, ARejectedRecordStaysInTheFieldsAndBelongsToItsRow) {
    Click(0);
    Type("");
    Click(1);
    EXPECT_EQ(ListViewFirstSelected(List), 1);
    EXPECT_EQ(Field, "");
    EXPECT_THAT(Log, SizeIs(1));

    Type("A2");
    EXPECT_TRUE(Edit.Post());
    EXPECT_EQ(Rows(), "A2 B C");
    EXPECT_EQ(Settled(), "B");
}

TEST_F(ListViewEdit, CancelLoadsTheSelectionAgainEvenAfterARejection) {
    Click(0);
    Type("x");
    Edit.Cancel();
    EXPECT_EQ(Settled(), "A");

    Type("");
    Edit.New();
    Edit.Cancel();
    Click(1);
    EXPECT_EQ(Field, "B");
}

TEST_F(ListViewEdit, NewRecordsAreAppendedAndTheRowBeforeLoadsAgain) {
    Click(0);
    Edit.New();
    EXPECT_EQ(Settled(), "(neu)");
    Click(0);
    EXPECT_EQ(Field, "A");

    Type("D");
    Edit.PostAsNew();
    EXPECT_THAT(ListViewSelectedIndexes(List), ElementsAre(3));
    Edit.New();
    Settled();
    Type("E");
    Edit.Post();
    EXPECT_EQ(Rows(), "A B C D E");
}

TEST_F(ListViewEdit, PostsIntoEverySelectedRowWhereverItHasMoved) {
    Click(0);
    Click(1, QItemSelectionModel::Select);
    Click(2, QItemSelectionModel::Select);
    EXPECT_EQ(Edit.FormatItemsCount(1, 3, {"Neu", "Felder", "Feld"}).Position, "3 Felder von 3");
    Click(2, QItemSelectionModel::Deselect);
    Type("x");
    MoveListItemsDown(List);
    Edit.Post();
    EXPECT_EQ(Rows(), "C x x");
    EXPECT_THAT(Log, IsEmpty());
}

TEST_F(ListViewEdit, DeletingDropsAPendingChange) {
    Click(0);
    Type("x");
    Edit.Delete();
    EXPECT_EQ(Settled(), "B");

    List.selectAll();
    Settled();
    Type("y");
    Edit.Delete();
    EXPECT_EQ(Settled(), "");
    EXPECT_THAT(Log, ElementsAre("?", "A", "?", "C", "B"));
    EXPECT_EQ(Rows(), "");
}

TEST_F(ListViewEdit, ClonesOnlyWhatIsSaved) {
    bool keep = true;
    Edit.OnClone = [&](QTreeWidgetItem*, QTreeWidgetItem*) { return std::exchange(keep, false); };
    Edit.Clone(List.topLevelItem(0));
    Edit.Clone(List.topLevelItem(0));
    Click(0);
    Type("");
    keep = true;
    const TScriptedMessages messages;
    Edit.Clone(List.topLevelItem(0));
    EXPECT_THAT(messages.Shown, SizeIs(1));
    EXPECT_EQ(Rows(), "A A B C");
}

TEST_F(ListViewEdit, SearchRefillsTheListAndLoadsASingleHit) {
    QObject::connect(&Edit, &TListViewEdit::OnSearchAddFound, [this](const QString& text) {
        Log += text;
        ListViewFromStrings(List, QStringList{"A", "B", "C"}.filter(text), 0);
    });
    EXPECT_TRUE(Edit.Search("B"));
    EXPECT_EQ(Field, "B");
    EXPECT_FALSE(Edit.Search("x"));
    Edit.SearchAll();
    Edit.SearchAll();
    EXPECT_THAT(Log, ElementsAre("B", "x", ""));
}
