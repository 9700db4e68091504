#include "Exchange.h"
#include "project/Conversions.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/Format.h"

using testing::Not;

namespace {

class FixedFileImport : public TExchange {
protected:
    /// Returns the message that ends the attempt.
    QString Import(const char* action, const QString& content) {
        const TScriptedMessages messages;
        RunDialog(action, [&](QDialog& dialog) {
            SetFileName(dialog, Dir.Write("source", ToAnsi(content)));
            dialog.accept();
        });
        return messages.Texts().join(u'|');
    }
};

QString WqtHead(const QString& categoryCount) {
    return "\n\n\nTitle=Mein Menü\nMusic=a.mp3\nPictureFolders=\\Bilder\n\n\n\n\nStartFile=Los\n\n\n\nCount=" +
           categoryCount + "\n";
}

QString WqtCategory(const QString& name, int id, int parent) {
    return Format("Name=%s\nCategoryID=%d\nParentID=%d\n", name, id, parent);
}

QString WqtEntry(const QString& name, int category, int subCategory, const QString& flag, const QString& picture) {
    return Format("Name=%0:s\n\nVersion=1\nShort=k\nLong=eins/nzwei\nType=Frei\nCaption=Los\n"
                  "95=false\n98=%3:s\nME=TRUE\nNT=false\n2000=false\nXP=%3:s\nPreview=%4:s\n\n"
                  "ProgramFile=\\Setup\\a.exe\nSize=3\nCategory=%1:d\nSubCategory=%2:d\n\n"
                  "AdditionalCaption=c\nAdditionalText=t\n",
                  name, category, subCategory, flag, picture);
}

TEST_F(FixedFileImport, OldEntriesGoToTheEndOfTheTopLevel) {
    Build("A");
    Select("A");
    EXPECT_EQ(Import("acImport", "[CD]\nAnz=3\n[1]\nA=Bär\nD=x\\y.exe\nG=eins¤zwei\nKA=Spiele\n[3]\nA=c\n"),
              "Von 3 Einträgen wurden 3 eingelesen.");
    ASSERT_EQ(Outline(), "A Bär Neuer Eintrag c");
    EXPECT_EQ(Column("PfadDatei"), ",x\\y.exe,,");
    EXPECT_EQ(Value("Bär", "BeschrLang"), PlainToRVFString("eins\r\nzwei"));
    EXPECT_THAT(Node("Bär")->Data.FieldsData, Not(Contains("Spiele")));
    EXPECT_TRUE(Unsaved);
}

TEST_F(FixedFileImport, OldFilesNeedASoundCount) {
    EXPECT_THAT(Import("acImport", "[1]\nA=a\n"), HasText("keine alte Vantrelo Lumid Datei"));
    EXPECT_THAT(Import("acImport", "[CD]\nAnz=2000000000\n"), HasText("keine alte Vantrelo Lumid Datei"));
    EXPECT_THAT(Import("acImport", "[CD]\nC=123456789xy\n"), HasText("xy"));
    EXPECT_FALSE(Unsaved);
    EXPECT_THAT(Import("acImport", "[CD]\nC=abcdefghi41\n"), HasText("Von 10 Einträgen wurden 10"));
}

TEST_F(FixedFileImport, WqtGivesOptionsCategoriesAndEntries) {
    EXPECT_EQ(Import("acImportWqt", WqtHead("4") + WqtCategory("A", 1, 2) + WqtCategory("B", 2, 0) +
                                        WqtCategory("C", 3, 2) + WqtCategory("D", 1, 0) + "\n\nCount=3\n" +
                                        WqtEntry("a", 1, 0, "true", "a.jpg") + WqtEntry("c", 1, 3, "false", "") +
                                        WqtEntry("e", 9, 0, "false", "")),
              "Import abgeschlossen.");
    ASSERT_EQ(Outline(), "A( a ) B( C( c ) ) D e");
    EXPECT_EQ(Column("Titel"), "A,a,B,C,c,D,e");
    EXPECT_EQ(Column("System"), ",Windows 98, XP,,,,,");
    EXPECT_EQ(Column("Bild"), ",Bilder\\a.jpg,,,,,");
    EXPECT_EQ(Value("a", "PfadDatei"), "Setup\\a.exe");
    EXPECT_EQ(Value("a", "BeschrLang"), PlainToRVFString("eins\r\nzwei"));
    EXPECT_EQ(Value("a", "BeschrKurz"), "") << "a field for plain text takes no long text";
    const TProjectOptions& options = Project.Options();
    EXPECT_EQ(options.eCDName + options.eMusik + options.eExeName, "Mein Menüa.mp3Los");
}

TEST_F(FixedFileImport, AWrongWqtFileChangesNothingAndACutOneKeepsWhatWasRead) {
    for (const QString& content : {QString("kurz"), WqtHead("viele")})
        EXPECT_THAT(Import("acImportWqt", content), Not(HasText("abgeschlossen")));
    EXPECT_EQ(Project.Options().eExeName, "Spinlaunch");
    EXPECT_FALSE(Unsaved);

    EXPECT_THAT(Import("acImportWqt", WqtHead("2") + WqtCategory("A", 1, 0)), HasText("unvollständig"));
    EXPECT_EQ(Outline(), "A");
    EXPECT_TRUE(Unsaved);
}

} // namespace
