#include "player/PlayerTexts.h"

#include "support/Test.h"

#include <QApplication>
#include <QTextBrowser>

TEST(PlayerTexts, ChoosesTheFileOfTheLanguageThenTheDefaultThenGerman) {
    const TTempDir data;
    EXPECT_EQ(ChooseLanguageFile(data.Path(), "0809"), data / "German.tra");
    data.Write("Language.ini", "[Mapping]\n0400=English.tra\n0410=Italian.tra\n");
    EXPECT_EQ(ChooseLanguageFile(data.Path(), "0809"), data / "English.tra");
    EXPECT_EQ(ChooseLanguageFile(data.Path(), "0410"), data / "Italian.tra");
}

TEST(PlayerTexts, AMissingKeyIsGermanAndAnEmptyOneEmpty) {
    const TTranslator tl = LoadPlayerTexts(TTempDir().Path() + "/none.tra");
    EXPECT_EQ(tl.Value("ProgExit"), "Programm beenden?");
    EXPECT_EQ(tl.Value("SE_ERR_27"), "Die Dateiendung ist unvollständig oder ungültig.");
    EXPECT_THAT(tl.GetKeys(), HasText("\r\nSE_ERR_DEF=\r\n"));

    const TTempDir data;
    const TTranslator english = LoadPlayerTexts(data.Write("e.tra", "[Main]\nProgExit=\nSE_ERR_2=Not found\n"));
    EXPECT_EQ(english.Value("ProgExit"), "");
    EXPECT_EQ(english.Value("SE_ERR_2"), "Not found");
}

TEST(PlayerTexts, TranslatesButtonsAndTitleOfAMessage) {
    const TTempDir data;
    const TTranslator tl =
        LoadPlayerTexts(data.Write("e.tra", "[All]\nbtnYes=Yes\nbtnNo=No\nmtConfirmation=Confirm\n"));
    const TScriptedMessages messages({mrNo});
    EXPECT_EQ(TranslatedMessageDlg("?", mtConfirmation, {mrYes, mrNo}, tl), mrNo);
    EXPECT_EQ(messages.Shown[0].Title, "Confirm");
    EXPECT_THAT(messages.Shown[0].Captions, ElementsAre("Yes", "No"));
}

TEST(PlayerTexts, AMessageWithAHelpContextOpensItsPage) {
    const TTempDir help;
    help.Write("Seite.htm", "<p>Seite</p>");
    help.Write("Contexts.ini", "[Contexts]\n7=seite.htm\n");
    const TScriptedMessages messages;
    TranslatedMessageDlg("?", mtError, {mrOk}, {});
    TranslatedMessageDlgPos("?", mtError, {mrOk}, {}, help.Path(), {-1, -1}, 7);
    ASSERT_THAT(messages.Shown, SizeIs(2));
    EXPECT_FALSE(messages.Shown[0].ShowHelp);

    messages.Shown[1].ShowHelp();
    const QWidget* window = nullptr;
    for (const QWidget* top : QApplication::topLevelWidgets())
        window = top->objectName() == "HelpWindow" ? top : window;
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->findChild<QTextBrowser*>()->toPlainText(), "Seite");
}
