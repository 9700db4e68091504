#include "translator/TranslateList.h"
#include "foundation/settings/QivIni.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "translator/TranslationCheck.h"

TEST(TranslationCheck, ReportsTheFirstRuleThatIsBroken) {
    const struct {
        QString Reference, Translation, Error;
    } cases[] = {
        {"Info...", "", "nicht leer"},
        {"Info...", "About.", "drei Punkten"},
        {"Info...", "About...", ""},
        {"Ende.", "End!", "einem Punkt"},
        {"&Quelle:", "Source", "Doppelpunkt"},
        {"Halt!", "Stop", "Ausrufezeichen"},
        {"Halt!", "Stop.", ""},
        {"Halt!", "Stop!", ""},
        {"&Ja %s", "Yes", "muss 1 Und-Zeichen \"&\" enthalten"},
        {"Datei", "File %s", "muss 0 Text-Platzhalter-Zeichen \"%s\" enthalten."},
        {"%d von %d", "%d of %12:d", ""},
        {"%d von %d", "%d of %%d", "muss 2 Zahlen-Platzhalter-Zeichen \"%d\" enthalten."},
        {"%s", "%5s %-s %:s %S %0:%s %%%s %", ""},
    };
    for (const auto& [reference, translation, error] : cases) {
        SCOPED_TRACE(translation);
        const std::optional<QString> found = FindTranslationError(reference, translation);
        EXPECT_EQ(found.has_value(), !error.isEmpty());
        EXPECT_THAT(found.value_or(""), HasText(error));
    }
}

TEST(TranslationCheck, TheShippedLanguagesPass) {
    for (const QString language : {"German", "English", "Italian"}) {
        TQivTranslateList list;
        ASSERT_TRUE(list.LoadFromFile(StagePath("Reader/JixData/German.tra"),
                                      StagePath("Reader/JixData/" + language + ".tra")));
        EXPECT_EQ(list.ProgID, "JIX");
        EXPECT_EQ(list.LngNameEnglish, language);
        EXPECT_GT(list.Count(), 0);
        for (const auto& item : list)
            EXPECT_EQ(FindTranslationError(item->Lng1, item->Lng2).value_or(""), "")
                << language << ' ' << item->FullID();
    }
}

TEST(TranslateList, ReadsAnsiAndWritesUnicodeAroundWhatItDoesNotKnow) {
    const TTempDir folder;
    // A line without "=" is no text to translate.
    const QString reference =
        folder.Write("German.tra", "[vantreloTRANSLATOR]\nVersion=1\n[Main]\nB=Gr\xFCn\nstray line\nA=Rot\n");
    const QString file = folder.Write("French.tra", "[VantreloTranslator]\nVersion=1\nLngNameLocalized=Fran\xE7"
                                                    "ais\n[MAIN]\na=Rouge\nForeign=stays\n[7]\nx=goes\n");
    TQivTranslateList list;
    ASSERT_TRUE(list.LoadFromFile(reference, file));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0)->Lng1, "Grün");
    EXPECT_EQ(list.GetItem(1)->Lng2, "Rouge");
    EXPECT_EQ(list.CountNotTranslated(), 1);

    list.SaveToFile(file);
    const TQivIni saved(file);
    EXPECT_TRUE(folder.Read("French.tra").startsWith("\xFF\xFE"));
    EXPECT_EQ(saved.ReadString("VantreloTranslator", "LngNameLocalized"), "Français");
    EXPECT_THAT(saved.ReadSectionValues("Main"), ElementsAre(HasText("=Rouge"), "Foreign=stays", "B="));
    EXPECT_FALSE(saved.SectionExists("7"));
}

TEST(TranslateList, AKeyThatAppearsTwiceIsOneTextWhoseEditIsKept) {
    const TTempDir folder;
    const QString reference = folder.Write(
        "German.tra", "[VantreloTranslator]\nVersion=1\n[ViewTxt]\nmenCopy\nmenCopy=Kopieren\nMENCOPY=Nochmal\n");
    const QString file = folder.Write("French.tra", "[VantreloTranslator]\nVersion=1\n");
    TQivTranslateList list;
    ASSERT_TRUE(list.LoadFromFile(reference, file));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0)->Lng1, "Kopieren");

    list.GetItem(0)->Lng2 = "Copier";
    list.SaveToFile(file);
    ASSERT_TRUE(list.LoadFromFile(reference, file));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0)->Lng2, "Copier");
}

TEST(TranslateList, AGroupWhoseHeaderRepeatsIsOneWhoseEditsAreKept) {
    const TTempDir folder;
    const QString reference =
        folder.Write("German.tra", "[VantreloTranslator]\nVersion=1\n[ViewTxt]\nmenCopy=Kopieren\n"
                                   "[Main]\nA=Rot\n[viewtxt]\nmenCopy=Nochmal\nmenNew=Neu\n");
    const QString file = folder.Write("French.tra", "[VantreloTranslator]\nVersion=1\n[ViewTxt]\nmenCopy=\n"
                                                    "[ViewTxt]\nmenNew=Nouveau\n");
    const auto texts = [](const TQivTranslateList& list) {
        QStringList lines;
        for (const auto& item : list)
            lines << item->Group + '.' + item->ID + '=' + item->Lng1 + '|' + item->Lng2;
        return lines;
    };
    TQivTranslateList list;
    ASSERT_TRUE(list.LoadFromFile(reference, file));
    EXPECT_THAT(texts(list), ElementsAre("ViewTxt.menCopy=Kopieren|", "ViewTxt.menNew=Neu|Nouveau", "Main.A=Rot|"));

    list.GetItem(0)->Lng2 = "Copier";
    list.SaveToFile(file);
    ASSERT_TRUE(list.LoadFromFile(reference, file));
    EXPECT_THAT(texts(list),
                ElementsAre("ViewTxt.menCopy=Kopieren|Copier", "ViewTxt.menNew=Neu|Nouveau", "Main.A=Rot|"));
    EXPECT_EQ(list.CountNotTranslated(), 1);
}
