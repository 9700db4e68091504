#include "foundation/settings/QivMemIniFile.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/MenuClasses.h"
#include "player/util/Cloner.h"
#include "player/util/ComboAutoComplete.h"
#include "player/util/FolderFonts.h"
#include "player/util/IndexedStrings.h"
#include "player/util/Launch.h"
#include "player/util/Lookups.h"
#include "player/util/RichViewPlainText.h"
#include "player/util/SearchTerms.h"
#include "support/FakePrograms.h"
#include "support/Test.h"
#include "toolkit/components/ComponentStream.h"
#include "toolkit/io/Files.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>

TEST(SearchTerms, BlanksSeparateAndQuotesHoldTogether) {
    const std::pair<QString, QStringList> cases[] = {
        {"  abc   def ", {"abc", "def"}},
        {R"("a b" c)", {"a b", "c"}},
        {R"(abc"def ghi")", {"abcdef ghi"}},
        {R"("a"b)", {"a", "b"}},
        {R"(" a" "  b")", {"a", " b"}},
        {R"("open end)", {"open end"}},
        {"a\tb", {"ab"}},
        {R"("" )", {}},
    };
    for (const auto& [searchStr, terms] : cases)
        EXPECT_EQ(SplitSearchTerms(searchStr), terms) << searchStr;
}

TEST(SearchTerms, AllMustOccurInAnyOrderAndCase) {
    EXPECT_TRUE(ContainsAllSearchTerms("DEF und ÄBC", "äbc def"));
    EXPECT_FALSE(ContainsAllSearchTerms("abc", "abc def"));
    EXPECT_FALSE(ContainsAllSearchTerms("def abc", R"("abc def")"));
    EXPECT_TRUE(ContainsAllSearchTerms("", "  "));
}

TEST(Mail, EscapesWhatWouldCutTheTextsShort) {
    EXPECT_EQ(MailToUrl({"a@b.de"}), "mailto:a@b.de");
    EXPECT_EQ(MailToUrl({"a@b.de", "Nr. #1 & \"2\"", "x\r\ny%0Az", "c@b.de", "d@b.de"}),
              "mailto:a@b.de?cc=c@b.de&bcc=d@b.de&subject=Nr. %231 %26 %222%22&body=x%0Ay%0Az");
}

TEST(RunFileInFolder, WorksInTheFolderAndKeepsAFailedStartToItself) {
    const TFakePrograms programs;
    programs.Add("setup");

    EXPECT_EQ(RunFileInFolder(programs.Path(), "setup", R"(/s "a b")", {}, true, {"c \"d"}), 33);
    EXPECT_THAT(programs.Calls("setup"), ElementsAre(QStringList{"c \"d", "/s", "a b"}));
    EXPECT_EQ(programs.LastWorkingFolder("setup"), programs.Path());
    EXPECT_EQ(RunFileInFolder(programs.Path(), "missing", {}, "never shown", false), 2);
}

TEST(Lookups, APrefixIgnoresCaseAndNeedsItsSeparator) {
    const QStringList lines = {"Result:10=x", "RESULT:1=a=b"};
    EXPECT_EQ(GetPrefixedValue(lines, "Result:1", "="), "a=b");
    EXPECT_EQ(GetPrefixedValue(lines, "Result:2", "=", "none"), "none");
}

TEST(IndexedStrings, KeepLinesAndEmptyItemsAndEndAtAGap) {
    TQivMemIniFile ini({});
    const QStringList items = {"two words\r\nand \"more\"", "", "c", "d"};
    SaveIndexedSection(ini, "S", items + items, true);
    SaveIndexedSection(ini, "S", items, true);
    EXPECT_EQ(LoadIndexedSection(ini, "S", true), items);

    ini.DeleteKey("S", "2");
    EXPECT_EQ(LoadIndexedSection(ini, "S", true), items.first(2));
}

TEST(ComboAutoComplete, TypingGoesOnOverTheSelectedTail) {
    QComboBox box;
    box.setEditable(true);
    box.setCompleter(nullptr);
    box.addItems({"Abc", "abd"});
    box.clearEditText();
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&box, key);
        ComboAutoComplete(key, box);
        return box.currentText() + u'|' + box.lineEdit()->selectedText();
    };

    EXPECT_EQ(press(Qt::Key_A), "Abc|bc");
    EXPECT_EQ(press(Qt::Key_Shift), "Abc|bc");
    EXPECT_EQ(press(Qt::Key_B), "Abc|c");
    EXPECT_EQ(press(Qt::Key_Backspace), "Ab|");
    EXPECT_EQ(press(Qt::Key_D), "abd|");
    EXPECT_EQ(press(Qt::Key_X), "abdx|");
}

TEST(FolderFonts, LastUntilTheyAreRemoved) {
    const TTempDir fonts;
    QByteArray font = ReadFileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    font.replace("DejaVu", "LumidX").replace(QByteArray("D\0e\0j\0a\0V\0u", 11), QByteArray("L\0u\0m\0i\0d\0X", 11));
    fonts.Write("own.TTF", font);
    fonts.Write("broken.ttf", "no font");
    fonts.Write("other.ttf2", font);

    EXPECT_EQ(InstallFolderFonts(fonts.Path()), 1);
    EXPECT_TRUE(QFontDatabase::hasFamily("LumidX Serif"));
    EXPECT_EQ(RemoveFolderFonts(fonts.Path()), 2);
    EXPECT_FALSE(QFontDatabase::hasFamily("LumidX Serif"));
}

TEST(Cloner, CopiesEveryPropertyUnderANewName) {
    RegisterMenuClasses();
    QWidget page;
    const auto master = TextToComponent(u"object Knopf: TJixButton\n Caption = 'Los'\n Width = 77\n"
                                        " JixInfo.JixCommand = coExecute\n JixInfo.JixParam1 = 'setup.exe'\nend");
    master->setParent(&page);
    TCloner cloner;
    cloner.Original = master.get();
    cloner.NewOwner = cloner.NewParent = &page;
    cloner.OnReadComponentName = [](TControl&, QString& name) { name += u'1'; };

    const TControl* copy = cloner.CloneControl();
    EXPECT_EQ(copy->parentWidget(), &page);
    EXPECT_EQ(ComponentToText(*copy),
              ComponentToText(*master).replace("Knopf", "Knopf1").replace("TabOrder = 0", "TabOrder = 1"));
    delete copy;
    EXPECT_EQ(cloner.Clone(), nullptr);
}

TEST(RichViewPlainText, KeepsEveryCharacterAndDropsPictures) {
    TRichDocument document;
    EXPECT_EQ(RichViewPlainText(document), "");
    document.AppendPlainText("Ελλάδα");
    document.AppendPlainText("日本");
    QTextCursor(&document).insertImage(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_EQ(RichViewPlainText(document), "Ελλάδα\r\n日本");
}
