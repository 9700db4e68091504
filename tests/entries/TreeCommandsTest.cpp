#include "OpenEntries.h"

#include "entries/tree/NodeActionsDlg.h"
#include "support/Widgets.h"

#include <QTableWidget>

using TreeCommands = TOpenEntries;

TEST_F(TreeCommands, NewNodesGoBesideOrIntoTheFocusedOneAndTakeTheTypedCaption) {
    QString counts;
    QObject::connect(&Entries, &TEntries::OnCountsChanged, [&](const QString& text) { counts = text; });
    const auto add = [&](const char* action, const QString& caption) {
        Run(action);
        QTest::keyClicks(View.indexWidget(View.currentIndex()), caption);
    };
    EXPECT_FALSE(IsEnabled("acEntrySubNew"));
    add("acKatNew", "A");
    add("acEntrySubNew", "a");
    add("acEntryNew", "b");
    emit Project.OnBeforeSave();

    EXPECT_EQ(Outline(), "Neuer Eintrag A( a b )");
    EXPECT_EQ(Column("Titel"), "Neuer Eintrag,A,a,b");
    EXPECT_EQ(Column("Icon"), "1,2,1,1");
    EXPECT_EQ(counts, "3 E in 1 K");
    EXPECT_TRUE(Unsaved);

    Project.Close();
    EXPECT_EQ(counts, "");
    for (const char* action : {"acKatNew", "acDel", "acFirst", "acSortTreeUp", "acShowFelderEdit"})
        EXPECT_FALSE(IsEnabled(action)) << action;
}

TEST_F(TreeCommands, ARenameStaysWithItsNodeWhenTheSelectionMovesOn) {
    Build("a b");
    Select("a");
    Run("acRenameKat");
    QTest::keyClicks(View.indexWidget(View.currentIndex()), "x");
    View.FocusNode(Node("b"));
    Run("acPost");
    EXPECT_EQ(Outline(), "x b");
    EXPECT_EQ(Column("Titel"), "x,b");
}

TEST_F(TreeCommands, DeleteAsksAndMovesTheFocus) {
    const QString cases[][4] = {
        {"a", "Ausgewählten Eintrag \"a\" löschen?", "A( b ) c", "b"},
        {"A", "Ausgewählte Kategorie \"A\" mitsamt Inhalt löschen?", "c", "c"},
        {"c b", "2 Einträge/Kategorien löschen?", "A( a )", "a"},
        {"a A c", "3 Einträge/Kategorien löschen?", "", ""},
    };
    for (const auto& [selection, question, outline, focus] : cases) {
        SCOPED_TRACE(selection);
        Build("A( a b ) c");
        Select(selection);
        Type("Platz", "pending");
        const TScriptedMessages messages({mrNo, mrYes});
        Run("acDel");
        Run("acDel");
        EXPECT_THAT(messages.Texts(), ElementsAre(question, question));
        EXPECT_EQ(Outline(), outline);
        EXPECT_EQ(Input("Titel").Value(), focus);
        EXPECT_EQ(Input("Titel").isEnabled(), !focus.isEmpty());
        EXPECT_THAT(Column("Platz"), testing::Not(HasText("pending")));
    }
}

TEST_F(TreeCommands, DeleteKeysBelongToTheInputThatHasTheFocus) {
    Build("word");
    Entries.ShowNode(Node("word"), 0);
    ASSERT_TRUE(Eventually([this] { return Input("Titel").hasFocus(); }));
    const TScriptedMessages messages({mrNo, mrNo});
    Input("Titel").eValue().home(false);
    QTest::keyClick(&Input("Titel").eValue(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Input("Titel").Value(), "");

    View.setFocus();
    QTest::keyClick(&View, Qt::Key_Delete);
    QTest::keyClick(&View, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_THAT(messages.Shown, SizeIs(2));
}

TEST_F(TreeCommands, NavigationEntersCollapsedCategories) {
    Build("A( a ) b");
    Run("acTreeCollapse");
    EXPECT_FALSE(IsEnabled("acNext"));
    Run("acFirst");
    EXPECT_FALSE(IsEnabled("acPrev"));
    Run("acNext");
    EXPECT_EQ(View.SelectedNodes(), TNodeList{Node("a")});
    EXPECT_EQ(View.ImportTargetNode(), Node("A"));
    Run("acLast");
    EXPECT_FALSE(IsEnabled("acNext"));
    EXPECT_EQ(View.ImportTargetNode(), nullptr);
}

TEST_F(TreeCommands, MovingAndSortingKeepThePendingEdit) {
    Build("d c b a");
    Run("acAutoPost");
    Select("c b");
    Type("Platz", "x");
    Run("acEntryUp");
    EXPECT_EQ(Outline(), "c b d a");
    EXPECT_FALSE(IsEnabled("acEntryUp"));
    Run("acSortTreeUp");
    EXPECT_EQ(Outline(), "a b c d");
    Run("acPost");
    EXPECT_EQ(Column("Platz"), ",x,x,");
}

TEST_F(TreeCommands, DroppedNodesKeepTheirOrder) {
    const QString cases[][3] = {
        {"d b", "A", "A( a b d ) c"}, {"d b", "a", "A( a b d ) c"}, {"a", "c", "A b c a d"},
        {"A b", "a", "A( a b ) c d"}, {"b", "b", "A( a ) b c d"},   {"a", "", "A b c d a"},
    };
    for (const auto& [selection, target, outline] : cases) {
        SCOPED_TRACE(selection + " on " + target);
        Build("A( a ) b c d");
        Select(selection);
        const QRect row = View.visualRect(Project.Tree.IndexOf(Node(target)));
        View.MoveSelectionTo(View.DropPlaceAt(Node(target) ? row.center() : QPoint(20, 500)));
        EXPECT_EQ(Outline(), outline);
    }
}

TEST_F(TreeCommands, ADroppedProjectFileBecomesAnEntry) {
    Build("a b");
    const QPoint onFirst = View.visualRect(Project.Tree.IndexOf(Node("a"))).center();
    DropFile(*View.viewport(), "/elsewhere/x.exe", onFirst);
    DropFile(*View.viewport(), Dir.Write("Data/setup.exe"), onFirst);
    EXPECT_EQ(Outline(), "a Data\\setup.exe b");
    EXPECT_EQ(Column("Titel"), "a,Data\\setup.exe,b");
}

TEST_F(TreeCommands, PropertiesGiveSeveralNodesTheFocusedScript) {
    Build("a b c");
    Node("a")->Data.Script.Add({"coPagesShowTab", "Seiten1", "2", ""});
    Select("a b");
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Eigenschaften für 2 Einträge/Kategorien");
        dialog.accept();
    });
    Run("acEntryProperties");
    EXPECT_EQ(Node("b")->Data.Script, Node("a")->Data.Script);
    EXPECT_EQ(Node("b")->Data.Script.Count(), 1);
    EXPECT_EQ(Node("c")->Data.Script.Count(), 0);
    EXPECT_TRUE(Unsaved);
}

TEST(NodeActionsDlg, WritesRowsDownToTheLastAction) {
    TStringTable script;
    script.Add({"coUnknown", "Seiten1", "1", "x"});
    script.SetCell(0, 10, "coPagesHideTab");
    script.SetCell(1, 11, "dropped");
    TNodeActionsDlg dialog(script, 1);
    auto& commands = Named<QComboBox>(dialog, "cbCommands");
    auto& grid = Named<QTableWidget>(dialog, "gridActions");

    grid.setCurrentCell(10, 2);
    EXPECT_EQ(commands.currentText(), "Seiten: Reiter verbergen");
    EXPECT_FALSE(dialog.DataChanged());
    grid.setCurrentCell(1, 0);
    QTest::keyClick(&commands, Qt::Key_Down);
    EXPECT_TRUE(dialog.DataChanged());

    const TStringTable result = dialog.Script();
    EXPECT_EQ(result.Count(), 11);
    EXPECT_THAT(result.GetLine(0), ElementsAre("coNone", "Seiten1", "1", "x"));
    EXPECT_EQ(result.GetCell(0, 1), "coPagesShowTab");
    EXPECT_EQ(result.GetCell(0, 2), "coNone");
    EXPECT_EQ(TNodeActionsDlg({}, 1).Script().Count(), 0);
}

TEST_F(TreeCommands, AClickOnOneOfSeveralSelectedNodesSelectsItAlone) {
    Run("acEntryNew");
    View.EndEditNode();
    View.selectAll();
    QTest::mouseClick(View.viewport(), Qt::LeftButton, {}, View.visualRect(View.model()->index(0, 0)).center());
    EXPECT_EQ(View.SelectedNodes(), TNodeList{Project.Tree.First()});
}
