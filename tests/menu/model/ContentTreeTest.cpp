#include "SampleTree.h"
#include "menu/model/ContentTreeView.h"
#include "support/Test.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

/// A tree under the eyes of Qt's model checker and of a view.
struct TWatchedTree : TContentTree {
    explicit TWatchedTree(QStringView outline = u"A(bC(de))fG()") { FillTree(*this, outline); }

    QAbstractItemModelTester Tester{this, QAbstractItemModelTester::FailureReportingMode::Fatal};
    TContentTreeView View{*this};
};

} // namespace

TEST(ContentTree, WalksInTreeOrderBothWays) {
    const TWatchedTree tree;
    TNodeList backwards;
    for (TContentNode* node = tree.Last(); node; node = node->Previous())
        backwards += node;
    EXPECT_EQ(CaptionsOf(tree.Nodes()), "AbCdefG");
    EXPECT_EQ(CaptionsOf(backwards), "GfedCbA");
    EXPECT_EQ(NodeOf(tree, u"e")->Level(), 2);
}

TEST(ContentTree, InsertsAndMovesByAttachMode) {
    const std::tuple<QString, QString, TAttachMode, QString> moves[] = {
        {"bf", "G", amAddChildLast, "A(C(de))G(bf)"}, {"f", "C", amAddChildFirst, "A(bC(fde))G()"},
        {"Af", "G", amInsertAfter, "G()A(bC(de))f"},  {"bfG", "f", amInsertBefore, "A(C(de))bfG()"},
        {"ACf", "d", amInsertAfter, "A(bC(dfe))G()"}, {"Cd", "G", amAddChildLast, "A(b)fG(C(e)d)"},
        {"G", "G", amAddChildLast, "A(bC(de))fG()"},  {"d", "", amInsertAfter, "A(bC(e))fG()d"},
        {"d", "", amInsertBefore, "dA(bC(e))fG()"},
    };
    for (const auto& [moved, target, mode, expected] : moves) {
        TWatchedTree tree;
        tree.Move(NodesOf(tree, moved), NodeOf(tree, target), mode);
        EXPECT_EQ(OutlineOf(tree), expected);
    }
    TWatchedTree tree(u"ac");
    EXPECT_EQ(tree.Insert({.Caption = "b"}, tree.First(), amInsertAfter)->NextSibling()->Index(), 2);
}

TEST(ContentTree, DeletesNestedSelectionsAndKeepsItsCounts) {
    TWatchedTree tree;
    tree.View.SelectWhere([](const TContentNode& node) { return !node.IsCategory(); });
    const QPersistentModelIndex gone = tree.IndexOf(NodeOf(tree, u"e"));
    tree.Delete(NodesOf(tree, u"bCd"));

    EXPECT_EQ(OutlineOf(tree), "A()fG()");
    EXPECT_EQ(tree.EntryCount(), 1);
    EXPECT_EQ(tree.CategoryCount(), 2);
    EXPECT_FALSE(gone.isValid());
    EXPECT_EQ(CaptionsOf(tree.View.SelectedNodes()), "f");
    EXPECT_EQ(tree.View.SelectedCount(), 1);
}

TEST(ContentTree, SortingKeepsEqualCaptionsInOrderAndTheSelectionOnItsNodes) {
    TWatchedTree tree(u"cB(zxX)a");
    tree.View.FocusNode(NodeOf(tree, u"z"));
    tree.SortByCaption(Qt::AscendingOrder);
    EXPECT_EQ(OutlineOf(tree), "aB(xXz)c");
    tree.SortByCaption(Qt::DescendingOrder);
    tree.SwapWithNextSibling(*NodeOf(tree, u"z"));
    EXPECT_EQ(OutlineOf(tree), "cB(xzX)a");
    EXPECT_EQ(tree.View.FocusedNode(), NodeOf(tree, u"z"));
    EXPECT_EQ(CaptionsOf(tree.View.SelectedNodes()), "z");
}

TEST(ContentTreeView, KeepsExpansionInStepAndReportsOnlySingleChanges) {
    TWatchedTree tree;
    TContentNode& inner = *NodeOf(tree, u"C");
    const QSignalSpy expansions(&tree.View, &QTreeView::expanded);
    tree.SetAllExpanded(true);
    EXPECT_TRUE(tree.View.isExpanded(tree.IndexOf(&inner)));
    EXPECT_EQ(expansions.count(), 0);

    tree.View.collapse(tree.IndexOf(&inner));
    EXPECT_FALSE(inner.Expanded());
    tree.SetExpanded(inner, true);
    EXPECT_EQ(expansions.count(), 1);

    tree.Move({&inner}, nullptr, amAddChildLast);
    EXPECT_EQ(tree.View.indexBelow(tree.IndexOf(&inner)).data(), "d");
}

TEST(ContentTreeView, EndingAnEditKeepsWhatWasTyped) {
    TWatchedTree tree;
    tree.View.show();
    tree.View.FocusNode(tree.First());
    tree.View.edit(tree.View.currentIndex());
    tree.View.findChild<QLineEdit*>()->setText("typed");
    tree.View.EndEditNode();
    EXPECT_EQ(tree.First()->Data.Caption, "typed");
}
