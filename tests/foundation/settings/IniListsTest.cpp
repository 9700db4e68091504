#include "foundation/settings/IniLists.h"

#include "foundation/settings/QivMemIniFile.h"
#include "support/Test.h"
#include "toolkit/ui/FileDialog.h"

#include <QComboBox>

TEST(IniLists, ASkippedLineKeepsItsNumber) {
    TQivMemIniFile ini({});
    WriteIniStrings({"1", "2", "3", "4"}, ini, "s");
    WriteIniStringsExcept({"a", "-", "c"}, ini, "s", "-");
    EXPECT_THAT(ini.ReadSectionValues("s"), ElementsAre("count=3", "0=a", "2=c"));
    EXPECT_THAT(ReadIniStrings(ini, "s", "?"), ElementsAre("a", "?", "c"));
}

TEST(IniLists, AHistoryPutsTheNewestFirstAndKeepsItsLimit) {
    TQivMemIniFile ini({});
    ini.SetStrings({"[h]", "Count=2147483647", "0=a", "1=", "2=b", "3=c"});
    QComboBox combo;
    combo.setEditable(true);
    ReadIniComboHistory(combo, ini, "h", false, "unused");
    EXPECT_EQ(combo.currentText(), "");

    AddToHistory(combo, "", 1);
    AddToHistory(combo, "C", 1);
    combo.setEditText("new");
    AddComboTextToHistory(combo, 3);
    EXPECT_EQ(combo.currentIndex(), 0);
    WriteIniComboHistory(combo, ini, "h");
    EXPECT_THAT(ini.ReadSectionValues("h"), ElementsAre("Count=3", "0=new", "1=C", "2=a"));

    QComboBox empty;
    ReadIniComboHistory(empty, ini, "missing", true, "first");
    EXPECT_EQ(empty.currentText(), "first");
}

TEST(IniLists, EachDialogRemembersItsFolder) {
    TQivMemIniFile ini({});
    QObject form;
    form.setObjectName("MainDlg");
    TOpenDialog open(&form, "Open"), save(&form, "Save"), unused(&form, "Unused");
    open.FileName = "C:\\a\\b.jix";
    open.InitialDir = save.InitialDir = "C:\\start";
    save.FileName = "b.jix";
    for (const TOpenDialog* dialog : {&open, &save, &unused})
        WriteIniDialogFolder(ini, *dialog);
    EXPECT_THAT(ini.ReadSectionValues("DlgPath"), ElementsAre("MainDlg.Open=C:\\a", "MainDlg.Save=C:\\start"));
}
