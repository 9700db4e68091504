#include "components/lists/QivMultiLineTree.h"
#include "components/lists/TreeNodes.h"
#include "support/Test.h"

TEST(MultiLineTree, RowsFollowTheirWrappedText) {
    TQivMultiLineTree tree;
    tree.setColumnCount(2);
    const auto* lines = new QTreeWidgetItem(&tree, {"Info", "eins\r\nzwei\ndrei"});
    const auto* path = new QTreeWidgetItem(&tree, {"Info", QString(40, u'x')});
    tree.resize(800, 300);
    tree.show();
    const int line = tree.fontMetrics().height();

    tree.FitColumn(1);
    EXPECT_EQ(tree.visualItemRect(lines).height(), 3 * line + 5);
    EXPECT_EQ(tree.visualItemRect(path).height(), line + 5);
    tree.resize(220, 300);
    tree.FitColumn(1);
    EXPECT_GT(tree.visualItemRect(path).height(), 2 * line);
}

TEST(FindNodeByPath, FollowsCaptionsLevelByLevel) {
    TContentTree tree;
    TContentNode* games = tree.Insert({.Caption = "Spiele", .NodeType = ntCategory});
    TContentNode* cards = tree.Insert({.Caption = "A\\B"}, games);
    tree.Insert({.Caption = "Musik"});

    const QList<std::pair<QString, TContentNode*>> cases = {
        {"SPIELE", games}, {"Spiele\\", games}, {"Spiele\\a\\\\b", cards}, {"Spiele\\Musik", nullptr}, {"", nullptr},
    };
    for (const auto& [path, node] : cases)
        EXPECT_EQ(FindNodeByPath(tree, path), node) << path;
}
