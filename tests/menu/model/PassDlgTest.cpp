#include "menu/model/PassDlg.h"
#include "support/Test.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

TEST(PassDlg, StaysOpenUntilThePasswordIsExact) {
    OnNextDialog([](QDialog& dialog) {
        auto* input = dialog.findChild<QLineEdit*>("ePass");
        const auto* wrong = dialog.findChild<QLabel*>("lFalsch");
        EXPECT_EQ(dialog.windowTitle(), "Passwortabfrage");
        EXPECT_FALSE(wrong->isVisible());
        QTest::keyClicks(input, "SECRET");
        QTest::keyClick(input, Qt::Key_Return);
        EXPECT_TRUE(wrong->isVisible());
        QTest::keyClicks(input, "secret");
        EXPECT_FALSE(wrong->isVisible());
        QTest::keyClick(input, Qt::Key_Return);
    });
    EXPECT_TRUE(TPassDlg{.Password = "secret"}.Execute());
}

TEST(PassDlg, NeedsNoWindowWithoutAPassword) {
    TPassDlg prompt{.PasswordTyped = "before"};
    EXPECT_TRUE(prompt.Execute());
    EXPECT_EQ(prompt.PasswordTyped, "before");
}

TEST(PassDlg, GrowsWithItsTextAndKeepsWhatWasTypedOnCancel) {
    QList<QSize> sizes;
    for (const int words : {1, 100}) {
        OnNextDialog([&](QDialog& dialog) {
            sizes += dialog.size();
            QTest::keyClicks(dialog.focusWidget(), "abc");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        TPassDlg prompt{.Info = QString("Wort ").repeated(words), .Password = "secret"};
        EXPECT_FALSE(prompt.Execute());
        EXPECT_EQ(prompt.PasswordTyped, "abc");
    }
    EXPECT_EQ(sizes.at(1).width(), sizes.at(0).width());
    EXPECT_GT(sizes.at(1).height(), sizes.at(0).height());
}
