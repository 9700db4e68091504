#include "components/fields/EditExtList.h"

#include "support/Test.h"

#include <QTest>

TEST(EditExtList, ListStyleFallsBackToItsFirstItemUnlessThatIsRefused) {
    TEditExtList list;
    list.SetStyle(TEditExtList::csDropDownList);
    list.SetItems({"Ja", "Nein"});
    list.SetValue("Vielleicht");
    EXPECT_EQ(list.Value(), "Ja");

    list.SetValue("Nein");
    list.OnCheckValue = [](const QString& value) { return value != "Ja"; };
    list.SetValue("Vielleicht");
    QTest::keyClick(&list.cbValue(), Qt::Key_Up);
    EXPECT_EQ(list.cbValue().currentText(), "Nein");
    EXPECT_FALSE(list.Modified);

    list.OnCheckValue = {};
    QTest::keyClick(&list.cbValue(), Qt::Key_Up);
    EXPECT_EQ(list.Value(), "Ja");
    EXPECT_TRUE(list.Modified);
}

TEST(EditExtList, EditStyleCutsBeforeItChecksAndFollowsTyping) {
    TEditExtList list;
    list.SetMaxLength(5);
    list.OnCheckValue = [](const QString& value) { return value.size() <= 5; };
    list.SetValue("12345678");
    list.SetItems({"a", "b"});
    EXPECT_EQ(list.cbValue().currentText(), "12345");
    EXPECT_FALSE(list.Modified);

    list.ValueEmptyAllowed = false;
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&list.cbValue(), Qt::Key_Backspace);
    EXPECT_EQ(list.Value(), "1");
    EXPECT_EQ(list.cbValue().currentText(), "1");
    EXPECT_TRUE(list.Modified);
}

TEST(EditExtList, PickerMayRemoveTheSelectedItem) {
    TEditExtList list;
    list.SetStyle(TEditExtList::csOwnerDrawFixed);
    list.SetItems({"1", "2", "3"});
    list.SetValue("3");
    list.OnRequest1Value = [&](QString&, bool&) { list.SetItems({"1", "2"}); };
    list.Request1Value();
    EXPECT_EQ(list.Value(), "1");
    EXPECT_TRUE(list.Modified);
}
