#include "menu/model/ContentTreeStorage.h"
#include "OlderStreamBytes.h"
#include "SampleTree.h"
#include "menu/controls/EditExtStr.h"
#include "menu/model/ContentTreeView.h"
#include "menu/model/JixField.h"
#include "support/Test.h"
#include "toolkit/xml/XmlDocument.h"

namespace {

/// Three fields, of which one holds the icon.
TNodeSchema Schema(int treeIconDataIdx = 2) {
    TJixFieldList fields;
    for (const TJixFieldType type : {cftText, cftText, cftTreeIcon})
        fields.Add(std::make_unique<TJixField>(TJixField{.FieldType = type, .DataIdx = treeIconDataIdx}));
    return TNodeSchema(fields, {.Category = 7, .Entry = 4});
}

void Load(TContentTree& tree, const QByteArray& text) {
    TXmlDocument xml;
    xml.Load(text);
    LoadContentTree(xml.Root(), tree, Schema());
}

QByteArray Record(const QByteArray& caption, TNodeType type) {
    return Sized(caption) + Sized(QByteArray(1, type)) +
           Sized("Gr\xF6\xDF"
                 "e\r\n\r\n");
}

} // namespace

TEST(NodeSchema, FitsValuesAndIconToTheFields) {
    const TNodeData plain = Schema().NewNodeData(ntCategory, "", {});
    EXPECT_EQ(plain.Caption, "Neue Kategorie");
    EXPECT_THAT(plain.FieldsData, ElementsAre("", "", "8"));

    const TNodeData given = Schema().NewNodeData(ntEntry, "", {"a", "b", " 03", "cut"});
    EXPECT_EQ(given.Caption, "Neuer Eintrag");
    EXPECT_EQ(given.ImageIndex, 2);
    EXPECT_THAT(given.FieldsData, ElementsAre("a", "b", "3"));

    EXPECT_THROW(Schema(3).NewNodeData(ntEntry, "", {}), EInvalidOperation);
}

TEST(NodeCreation, TheAuthorsNewNodeIsFocusedAndInTheTitleInput) {
    TContentTree tree;
    FillTree(tree, u"A(b)c");
    TContentTreeView view(tree);
    view.FocusNode(tree.Last());
    TEditExtStr title;
    TContentNode* node = AddContentNode(view, Schema(), {.Target = tree.First()}, &title);

    EXPECT_EQ(OutlineOf(tree), "A(bNeuer Eintrag)c");
    EXPECT_TRUE(view.isExpanded(tree.IndexOf(tree.First())));
    EXPECT_THAT(view.SelectedNodes(), ElementsAre(node));
    EXPECT_EQ(title.Value(), "Neuer Eintrag");
    EXPECT_TRUE(title.Modified);
}

TEST(ContentTreeXml, ReadsByPositionAndLetsTheAttributeChooseTheIcon) {
    TContentTree tree;
    FillTree(tree, u"x");
    Load(tree, R"(<ContentTree>
        <Node Caption="A" Category="1" Expanded="1">
            <node Caption="b" ImageIndex="0">
                <Field9>first</Field9><Other/><Field0/><Field2>99</Field2><Field3>cut</Field3>
                <Script3><Op7>cell</Op7></Script3>
                <Node Caption="ignored"/>
            </node>
        </Node>
        <Node Caption="C" Category="1" ImageIndex="-3"><Field0/><Field1/><Field2>99</Field2></Node>
    </ContentTree>)");

    ASSERT_EQ(OutlineOf(tree), "A(b)C()");
    EXPECT_TRUE(tree.First()->Expanded());
    EXPECT_FALSE(tree.Last()->Expanded());
    EXPECT_THAT(NodeOf(tree, u"b")->Data.FieldsData, ElementsAre("first", "", "1"));
    EXPECT_THAT(NodeOf(tree, u"b")->Data.Script.Rows(), ElementsAre(ElementsAre("cell")));
    EXPECT_EQ(tree.Last()->Data.ImageIndex, 7);
    EXPECT_THAT(tree.Last()->Data.FieldsData, ElementsAre("", "", "8"));
}

TEST(ContentTreeXml, ItsLoadEventsCountTheNodesThatAreRead) {
    TContentTree tree;
    QStringList events;
    QObject::connect(&tree, &TContentTree::OnLoadStart, [&](qint64 nodes) { events += "of" + QString::number(nodes); });
    QObject::connect(&tree, &TContentTree::OnLoadProgress, [&](qint64 read) { events += QString::number(read); });
    Load(tree, R"(<ContentTree>
        <Node Caption="A" Category="1"><Node Caption="b"><Node Caption="ignored"/></Node>
            <Node Caption="D" Category="1"><Node Caption="e"/></Node></Node>
        <Node Caption="f"/>
    </ContentTree>)");

    EXPECT_EQ(OutlineOf(tree), "A(bD(e))f");
    EXPECT_EQ(events.join(' '), "of5 1 2 3 4 5");
}

TEST(ContentTreeXml, WritesEmptyValuesAndRectangularScripts) {
    TContentTree tree;
    const TXmlDocument xml;
    SaveContentTree(tree, xml.Root(), "ContentTree");
    EXPECT_THAT(xml.Root().Children(), IsEmpty());

    FillTree(tree, u"A(b)");
    tree.SetExpanded(*tree.First(), true);
    tree.Last()->Data.FieldsData = QStringList{"", "v"};
    tree.Last()->Data.Script.SetCell(1, 1, "op");
    SaveContentTree(tree, xml.Root(), "ContentTree");
    EXPECT_THAT(xml.Save().simplified(),
                HasText(R"(<ContentTree> <Node Caption="A" Category="1" ImageIndex="0" Expanded="1">)"
                        R"( <Node Caption="b" Category="0" ImageIndex="0"> <Field0 /> <Field1>v</Field1>)"
                        " <Script0> <Op0 /> <Op1 /> </Script0> <Script1> <Op0 /> <Op1>op</Op1> </Script1>"
                        " </Node> </Node> </ContentTree>"));
}

TEST(ContentTreeStream, ReadsNestedNodesAndStopsAtTheirEnd) {
    const QByteArray child = StoredNode(Record("b", ntEntry));
    TByteReader stream(StoredTree({StoredNode(Record("A", ntCategory), {child, child}), child}) + "rest");
    TContentTree tree;
    LoadContentTreeFromStream(stream, tree, 4);

    EXPECT_EQ(OutlineOf(tree), "A(bb)b");
    EXPECT_TRUE(tree.First()->Expanded());
    EXPECT_THAT(tree.Last()->Data.FieldsData, ElementsAre("Größe", ""));
    EXPECT_EQ(stream.Remaining(), 4);
}

TEST(ContentTreeStream, LaterVersionsAddScriptAndIcon) {
    QByteArray emptyScript;
    TStringTable().SaveToStream(emptyScript);
    TByteReader stream(Record("b", ntEntry) + emptyScript + Sized(Int32(300)));
    EXPECT_EQ(ReadNodeDataFromStream(stream, 5).ImageIndex, 300);
    EXPECT_TRUE(stream.AtEnd());
}

TEST(ContentTreeStream, HostileDataThrowsAndLeavesTheTree) {
    const QByteArray good = StoredNode(Record("b", ntEntry));
    QByteArray deep = good;
    for (int i = 0; i < 1000; ++i)
        deep = StoredNode(Record("A", ntCategory), {deep});

    QByteArrayList streams = {
        StoredTree({StoredNode(Int32(-1))}),
        StoredTree({StoredNode(Int32(0x7FFFFFFF))}),
        StoredTree({StoredNode(Sized("b") + Sized("12345") + Sized(""))}),
        StoredTree({StoredNode(Sized("b") + Sized("") + Int32(8)), good}),
        StoredTree({}).chopped(4) + Int32(-1) + good,
        StoredTree({deep}),
    };
    for (qsizetype size = 0; size < StoredTree({good}).size(); ++size)
        streams += StoredTree({good}).first(size);
    for (const QByteArray& bytes : streams) {
        TContentTree tree;
        FillTree(tree, u"x");
        TByteReader stream(bytes);
        EXPECT_THROW(LoadContentTreeFromStream(stream, tree, 4), EReadError);
        EXPECT_EQ(OutlineOf(tree), "x");
    }
}
