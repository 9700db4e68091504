#include "components/fields/EditExtMemo.h"

#include "components/spelling/LiveSpelling.h"
#include "menu/model/RvfString.h"
#include "support/FakePrograms.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/richtext/RichPicture.h"

#include <QTest>

namespace {

QString RvfOf(const QString& text) {
    TRichDocument document;
    document.AppendPlainText(text);
    return document.ToRvf();
}

} // namespace

TEST(EditExtMemo, ShowsEveryKindOfValueWithoutReportingAChange) {
    const std::pair<QString, QString> cases[] = {{ToRVFString(RvfOf("Eins"), clRed), "Eins"},
                                                 {RvfOf("Zwei"), "Zwei"},
                                                 {"Drei, \"vier\"\r\nfünf", "Drei, \"vier\"\nfünf"},
                                                 {"", ""}};
    TEditExtMemo memo;
    for (const auto& [value, shown] : cases) {
        memo.SetQIVRVF(value);
        EXPECT_EQ(memo.Editor().toPlainText(), shown);
    }
    EXPECT_FALSE(memo.Modified);
    EXPECT_EQ(memo.QIVRVF(), RVFStringHeader(clRed));

    memo.BackColorFromQIVRVF = false;
    memo.SetQIVRVF(ToRVFString(RvfOf("Eins"), clBlue));
    EXPECT_EQ(memo.QIVRVF(), ToRVFString(RvfOf("Eins"), clRed));
}

TEST(EditExtMemo, KeepsATextThatItCannotShowUntilTheUserWrites) {
    TEditExtMemo memo;
    EXPECT_FALSE(memo.LoadRVFFromStream("-8 1 3"));
    EXPECT_EQ(memo.Text(), "-8 1 3");
    QTest::keyClicks(&memo.Editor(), "a");
    EXPECT_EQ(memo.Text(), RvfOf("a"));
    EXPECT_TRUE(memo.Modified);
}

TEST(EditExtMemo, PickerOnlyFieldCanOnlyBeEmptied) {
    for (const bool emptyAllowed : {false, true}) {
        TEditExtMemo memo;
        memo.NewValueByReqOnly = true;
        memo.ValueEmptyAllowed = emptyAllowed;
        memo.SetText(RvfOf("Text"));
        QTest::keyClicks(&memo.Editor(), "x");
        EXPECT_EQ(memo.Editor().toPlainText(), "Text");
        QTest::keyClick(&memo.Editor(), Qt::Key_Backspace);
        EXPECT_EQ(memo.Text(), "");
        EXPECT_EQ(memo.Modified, emptyAllowed);
    }
}

TEST(EditExtMemo, DisablingGreysAndMayClearIt) {
    TEditExtMemo memo;
    memo.ClearIfDisabled = true;
    memo.SetQIVRVF(ToRVFString(RvfOf("Text"), clYellow));
    memo.SetEnabled(false);
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(memo.Editor().palette().base().color(), ToQColor(clBtnFace));
    memo.SetEnabled(true);
    EXPECT_EQ(memo.Editor().palette().base().color(), ToQColor(clYellow));
}

TEST(EditExtMemo, LoadsTextsAndPicturesAndLosesNothingToABadFile) {
    const TTempDir dir;
    const TFakePrograms programs({"application/pdf"});
    TScriptedMessages messages({mrYes});
    TEditExtMemo memo;
    EXPECT_TRUE(memo.LoadFile(dir.Write("a.TXT", "Text")));
    EXPECT_TRUE(memo.Modified);
    EXPECT_FALSE(memo.LoadFile(dir.Write("bad.rvf", "no document")));
    EXPECT_TRUE(memo.LoadFile(dir.Write("a.png", ToPngFile(FilledImage({4, 4}, Qt::red)))));
    EXPECT_FALSE(memo.LoadFile(dir.Write("a.pdf", "%PDF-1.4")));

    EXPECT_EQ(memo.Editor().Document().toRawText(), "\uFFFCText");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Dateien mit der Endung .PDF")));
    EXPECT_TRUE(Eventually([&] { return !programs.Calls("xdg-open").isEmpty(); }));
}

TEST(EditExtMemo, MarksMisspelledWordsWithoutChangingTheText) {
    auto checker = std::make_unique<TSpellChecker>();
    TEditExtMemo memo;
    memo.SetSpellChecker(checker.get());
    memo.SetLiveSpelling(true);
    memo.SetText(RvfOf("Haus_Fehlar usw. www.xqz.de"));
    memo.show();
    ASSERT_TRUE(Eventually([&] { return !memo.Editor().extraSelections().isEmpty(); }));
    ASSERT_THAT(memo.Editor().extraSelections(), SizeIs(1));
    EXPECT_EQ(memo.Editor().extraSelections()[0].cursor.selectedText(), "Fehlar");
    EXPECT_FALSE(memo.Modified);

    checker.reset();
    EXPECT_TRUE(memo.Editor().LiveSpelling().MisspelledWordAtCaret().isNull());
}
