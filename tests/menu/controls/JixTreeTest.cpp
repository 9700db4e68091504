#include "menu/controls/JixTree.h"
#include "foundation/graphics/Colors.h"
#include "foundation/graphics/Drawing.h"
#include "menu/controls/TreeSelection.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/components/ComponentStream.h"
#include "toolkit/components/Properties.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// A tree of one-letter nodes, written as "a(bC)d": brackets hold the children, and capitals are selected.
class JixTree : public testing::Test {
protected:
    void Fill(const QString& letters) {
        Control.Tree().Clear();
        TContentNode* parent = nullptr;
        TContentNode* last = nullptr;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            if (letters[i] == u'(')
                parent = last;
            else if (letters[i] == u')')
                parent = parent->Parent();
            else
                last = Control.Tree().Insert({letters[i], letters.mid(i + 1, 1) == "(" ? ntCategory : ntEntry}, parent);
        }
        View.SelectWhere([](const TContentNode& node) { return node.Data.Caption.isUpper(); });
    }

    QString Letters(const TContentNode* parent = nullptr) const {
        QString letters;
        for (const TContentNode* node : Control.Tree().ChildrenOf(parent)) {
            letters += View.IsSelected(node) ? node->Data.Caption.toUpper() : node->Data.Caption.toLower();
            if (node->ChildCount() > 0)
                letters += "(" + Letters(node) + ")";
        }
        return letters;
    }

    TContentNode* Node(const QString& letter) const {
        for (TContentNode* node : Control.Tree().Nodes())
            if (node->Data.Caption == letter)
                return node;
        return nullptr;
    }

    QRect RectOf(const QString& letter) const { return View.visualRect(Control.Tree().IndexOf(Node(letter))); }
    TColor At(QPoint point) { return PixelToColor(View.viewport()->grab().toImage().pixel(point)); }

    TJixTree Control;
    TContentTreeView& View = Control.View();
};

} // namespace

TEST_F(JixTree, SearchPassesCollapsedNodesAndWrapsOnce) {
    Fill("a(bc)d");
    QString compared;
    Control.OnSearchCompare = [&](const TContentNode& node, const QString& text) {
        compared += node.Data.Caption;
        return node.Data.Caption == text;
    };
    struct TCase {
        QString Text;
        QString Start;
        QString Compared;
        bool EndReached;
    };
    for (const TCase& c : std::initializer_list<TCase>{{"c", "a", "bc", false},
                                                       {"d", "c", "d", false},
                                                       {"b", "b", "cdab", true},
                                                       {"a", "d", "a", true},
                                                       {"x", "b", "cdab", true},
                                                       {"x", "", "abcd", false}}) {
        SCOPED_TRACE(c.Text + " from " + c.Start);
        compared.clear();
        bool endReached = !c.EndReached;
        EXPECT_EQ(Control.SearchText(c.Text, Node(c.Start), endReached), Node(c.Text));
        EXPECT_EQ(compared, c.Compared);
        EXPECT_EQ(endReached, c.EndReached);
    }
}

TEST_F(JixTree, StartStateAppliesOnlyOutsideTheDesigner) {
    Fill("a(b(c))");
    Control.SetCatStartState(cssOpened);
    Control.InitAfterLoad();
    EXPECT_FALSE(RectOf("c").isEmpty());
    Control.SetCatStartState(cssClosed);
    SetProperty(Control, "JixInfo.JixDesigning", true);
    Control.InitAfterLoad();
    EXPECT_FALSE(RectOf("c").isEmpty());
    Control.SetJixInfo({});
    Control.InitAfterLoad();
    EXPECT_TRUE(RectOf("b").isEmpty());
}

TEST_F(JixTree, RowsFollowTheFont) {
    Fill("ab");
    Control.SetFont(TFont("Tahoma", 5));
    EXPECT_EQ(RectOf("b").height(), 18);
    Control.SetFont(TFont("Tahoma", 30));
    EXPECT_EQ(RectOf("b").height(), FontTextHeight(Control.Font().ToQFont()) + 5);
}

TEST_F(JixTree, DoubleClickCountsOnlyOnTheNodeAndNeverInTheDesigner) {
    Fill("ab");
    Control.show();
    const QSignalSpy doubleClicks(&Control, &TJixTree::OnNodeDblClick);
    const QSignalSpy presses(&Control, &TControl::OnMouseDown);
    const QPoint onText = RectOf("b").topLeft() + QPoint(5, 5);
    for (const QPoint point : {onText - QPoint(10, 0), RectOf("b").center(), onText})
        QTest::mouseDClick(View.viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(doubleClicks.size(), 1);

    View.FocusNode(Node("a"));
    SetProperty(Control, "JixInfo.JixDesigning", true);
    const qsizetype pressesBefore = presses.size();
    QTest::mouseClick(View.viewport(), Qt::LeftButton, {}, onText);
    EXPECT_EQ(presses.size(), pressesBefore + 1);
    EXPECT_EQ(View.FocusedNode(), Node("a"));
}

TEST_F(JixTree, StoredLookIsDrawn) {
    RegisterControlClass<TJixTree>();
    TJixTree designed;
    designed.SetBackground(TPicture(FilledImage({4, 4}, Qt::yellow)));
    designed.SetShowBackground(true);
    SetProperty(designed, "Colors.FocusedSelectionColor", "clRed");
    SetProperty(designed, "Colors.UnfocusedSelectionColor", "clTeal");
    SetProperty(designed, "Colors.TreeLineColor", "clBlue");
    const auto loaded = TextToComponent(ComponentToText(designed));
    for (const TStreamProperty& property : StoreProperties(*loaded))
        RestoreProperty(Control, property);

    Fill("aBc");
    const QPoint inSelection = RectOf("B").topLeft() + QPoint(2, 2);
    const QPoint onLine(8, RectOf("B").top());
    EXPECT_EQ(At({100, 80}), clYellow);
    EXPECT_EQ(At(inSelection), clTeal);
    EXPECT_THAT((QList{At(onLine), At(onLine + QPoint(0, 1))}), testing::UnorderedElementsAre(clBlue, clYellow));

    Control.show();
    Control.activateWindow();
    Control.setFocus();
    ASSERT_TRUE(Eventually([&] { return View.hasFocus(); }));
    Control.SetShowTreeLines(false);
    Control.SetShowBackground(false);
    EXPECT_EQ(At(inSelection), clRed);
    EXPECT_THAT((QList{At(onLine), At(onLine + QPoint(0, 1))}), testing::Each(clWhite));
}

TEST_F(JixTree, SelectedBlocksMoveAsAWhole) {
    struct TCase {
        QString Before;
        QString Up;
        QString Down;
    };
    for (const TCase& c : std::initializer_list<TCase>{{"aBCd", "BCad", "adBC"},
                                                       {"ABc", "ABc", "cAB"},
                                                       {"AbCdE", "ACbEd", "bAdCE"},
                                                       {"a(B)C(dE)", "C(Ed)a(B)", "a(B)C(dE)"}}) {
        SCOPED_TRACE(c.Before);
        Fill(c.Before);
        EXPECT_EQ(CanMoveSelectionUp(View), c.Up != c.Before);
        EXPECT_EQ(MoveSelectionUp(View), c.Up != c.Before);
        EXPECT_EQ(Letters(), c.Up);
        Fill(c.Before);
        EXPECT_EQ(CanMoveSelectionDown(View), c.Down != c.Before);
        EXPECT_EQ(MoveSelectionDown(View), c.Down != c.Before);
        EXPECT_EQ(Letters(), c.Down);
    }
}

TEST_F(JixTree, FocusAfterDeletingSkipsAllThatGoes) {
    Fill("a(bC)D(eFg)Hi(J)");
    EXPECT_EQ(NodeAfterSelection(View, *Node("C")), Node("i"));
    EXPECT_EQ(NodeAfterSelection(View, *Node("F")), Node("i"));
    EXPECT_EQ(NodeAfterSelection(View, *Node("J")), nullptr);
    EXPECT_EQ(PrevUnselectedNode(View, *Node("H")), Node("b"));
    EXPECT_TRUE(HasSelectedAncestor(View, *Node("e")));
    EXPECT_EQ(VTCountSelected(View).WithChilds, 1);
    EXPECT_EQ(VTCountSelected(View).WithoutChilds, 4);
}
