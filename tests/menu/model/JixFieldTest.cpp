#include "menu/model/JixField.h"
#include "OlderStreamBytes.h"
#include "menu/model/StreamTable.h"
#include "support/Test.h"
#include "toolkit/xml/XmlDocument.h"

#include <QTreeWidget>

namespace {

void LoadTable(TStreamTable& table, const QByteArray& content, QStringView tag = u"⁅VUK_STBL⁆") {
    TByteReader stream(Signature(tag) + content);
    table.LoadFromStream(stream);
}

} // namespace

TEST(JixField, SurvivesSavingWithoutWhatOnlyEditingNeeds) {
    const TJixField stored{"Art", "Kind", cftDropDown, true, "Two\r\nlines", {"a", "", " b"}, 3, RgbColor(1, 2, 3)};
    TJixFieldList fields;
    fields.Add(std::make_unique<TJixField>(stored));
    fields.GetItem(0)->ID = 5;
    fields.Add(std::make_unique<TJixField>(TJixField{.FieldType = cftTreeIcon, .DataIdx = 9}));
    const TXmlDocument xml;
    fields.SaveToXML(xml.Root());
    EXPECT_EQ(xml.Root().Find("Field0").Attribute("Color"), "030201");
    EXPECT_FALSE(xml.Root().Find("Field1\\Values"));

    xml.Root().Add("field");
    fields.LoadFromXML(xml.Root());
    ASSERT_EQ(fields.Count(), 3);
    EXPECT_EQ(*fields.GetItem(0), stored);
    EXPECT_EQ(*fields.GetItem(2), TJixField());
    EXPECT_EQ(fields.GetFieldType("KIND"), cftDropDown);
    EXPECT_EQ(fields.GetFieldType(""), cftText);
    EXPECT_EQ(fields.TreeIconFieldDataIdx(), 9);
}

TEST(JixField, ComesFromTheTableOfAnOlderProject) {
    TStreamTable table;
    LoadTable(table, Sized(Int32(2)) + Sized(R"(Bild,ICON,bilddatei,x,Hilfe,"a,b",,4,,010203)") + Sized("a,b,"));
    EXPECT_THAT(table.Items(1), ElementsAre("a", "b", ""));

    TJixFieldList fields;
    fields.LoadFromStreamTable(table);
    EXPECT_EQ(*fields.GetItem(0),
              (TJixField{"Bild", "IconAlt", cftImage, true, "Hilfe", {"a", "b"}, 4, RgbColor(1, 2, 3)}));
    EXPECT_EQ(*fields.GetItem(1), (TJixField{"a", "b"}));
}

TEST(StreamTable, ForeignOrHostileStreamsLeaveItEmpty) {
    TStreamTable table;
    table.AddItem();
    LoadTable(table, Sized(Int32(1)) + Sized("a"), u"⁅VUK_SINI⁆");
    EXPECT_EQ(table.Count(), 0);
    for (const QByteArray& content :
         QByteArrayList{Sized("12345"), Sized(Int32(-1)), Sized(Int32(1 << 30)) + Sized("a")}) {
        EXPECT_THROW(LoadTable(table, content), EReadError);
        EXPECT_EQ(table.Count(), 0);
    }
}

TEST(StreamTable, CopiesItselfThroughAListView) {
    TStreamTable table;
    table.AddItem() = QStringList{"X", "Y", "Z"};
    QTreeWidget listView;
    table.AssignTo(listView);
    table.Assign(listView);
    ASSERT_EQ(table.Count(), 1);
    EXPECT_THAT(table.Items(0), ElementsAre("X", "Y", "Z"));
}
