#include "entries/fields/CopyFieldValues.h"

#include "Exchange.h"

namespace {

using CopyValues = TExchange;

TEST(FieldValueFormat, FillsInItsCommands) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "setup.exe"},
        {"fest", "fest"},
        {"Bilder\\[inhalt].bak", "Bilder\\setup.exe"},
        {"[Dateiendung=txt]", "setup.txt"},
        {"[Dateiendung=][Dateiendung=.a]", "setupsetup.a"},
        {"[Dateiendung=txt]xy", "setup.txt]x"},
        {"[Kopieren= 3 , 4]", "tup."},
        {"[Kopieren=3]", "tup.exe"},
        {"[Kopieren=START,ANZAHL]", "setup.exe"},
        {"[Kopieren=-5,2][Kopieren=2,-1][Kopieren=99]", "se"},
        {"[Anderes][", "[Anderes]["},
    };
    for (const auto& [format, result] : cases)
        EXPECT_EQ(FormatFieldValue(format, "setup.exe"), result) << format;
}

TEST_F(CopyValues, FillsTheSelectedNodesAndRenamesThem) {
    Build("a b c");
    EXPECT_FALSE(IsEnabled("acCopyEntryValues"));
    SetValue("a", "PfadDatei", "x.exe");
    SetValue("c", "PfadDatei", "y.exe");
    Select("a c");
    const TScriptedMessages messages;
    RunDialog("acCopyEntryValues", [&](QDialog& dialog) {
        Named<QComboBox>(dialog, "cbSrcField").setCurrentText("Pfad und Datei (PfadDatei)");
        dialog.accept();
        Named<QComboBox>(dialog, "cbDestField").setCurrentText("Titel (Titel)");
        Named<QComboBox>(dialog, "cbCmd").setEditText("[Dateiendung=]");
        dialog.accept();
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("\"Zielfeld\"")));
    EXPECT_EQ(Outline(), "x b y");
    EXPECT_EQ(Input("Titel").Value(), "x");
    EXPECT_TRUE(Unsaved);
}

TEST_F(CopyValues, AsksAboutAPendingEdit) {
    Build("a");
    Select("a");
    const TScriptedMessages messages({mrCancel, mrYes, mrNo});
    Type("Platz", "1");
    Run("acCopyEntryValues");
    EXPECT_TRUE(IsEnabled("acPost"));
    RunDialog("acCopyEntryValues", [](QDialog&) {});
    EXPECT_EQ(Column("Platz"), "");
    Type("Platz", "2");
    RunDialog("acCopyEntryValues", [](QDialog&) {});
    EXPECT_EQ(Column("Platz"), "2");
}

} // namespace
