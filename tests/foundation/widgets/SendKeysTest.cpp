#include "foundation/widgets/SendKeys.h"

#include "support/Test.h"

#include <QLineEdit>

TEST(SendKeys, TypesIntoTheFocusedWidget) {
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(Eventually([&] { return edit.hasFocus(); }));

    for (const char* keys : {"A", "bc", "{!}c", "[NumPad7]", "[unknown]", "", "{^}", "[ HOME ]", "x", "{!}[End]"})
        SendKeys(keys);
    EXPECT_EQ(edit.text(), "xAbC7");
    EXPECT_EQ(edit.selectedText(), "AbC7");

    SendKeys("{^}a");
    EXPECT_EQ(edit.selectedText(), "xAbC7");
}
