#include "foundation/widgets/WaitDlg.h"
#include "support/Test.h"

TEST(WaitDlg, AppearsLaterAndFollowsItsTexts) {
    TWaitDlg dialog;
    const int initialWidth = dialog.width();
    dialog.SetCaption2(QString("Eine lange Aktion. ").repeated(5));
    EXPECT_GT(dialog.width(), initialWidth);

    dialog.StartShowTimer(1);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(Eventually([&] { return dialog.isVisible(); }));
    dialog.SetCaption2("Kurz");
    EXPECT_LT(dialog.width(), initialWidth);
}
