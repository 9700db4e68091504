#include "foundation/files/FileDialogs.h"

#include "foundation/settings/QivIni.h"
#include "support/Test.h"
#include "toolkit/ui/FileDialog.h"

TEST(FileDialogs, StartAtTheNearestPlaceThatExists) {
    const TTempDir dir;
    const QString file = dir.Write("a/b.txt");
    const std::array<QString, 3> cases[] = {
        {file, file, ""},
        {dir / "a", "before", dir / "a/"},
        {dir / "a/missing.txt", "before", dir / "a/"},
        {dir / "x/missing.txt", "", ""},
    };
    for (const auto& [wish, fileName, initialDir] : cases) {
        TOpenDialog dialog;
        dialog.FileName = "before";
        PresetOpenDialog(dialog, wish);
        EXPECT_EQ(dialog.FileName, fileName) << wish;
        EXPECT_EQ(dialog.InitialDir, initialDir) << wish;
    }
}

TEST(FileDialogs, FallBackToTheRememberedFolder) {
    const TTempDir dir;
    TQivIni ini(dir / "Settings.ini");
    ini.WriteString("DlgPath", "MainDlg.OpenPicture", dir.Path());
    QObject form;
    form.setObjectName("MainDlg");
    TOpenDialog dialog(&form, "OpenPicture");
    PresetFavOpenDialog(dialog, {}, ini);
    EXPECT_EQ(dialog.InitialDir, dir.Path() + '/');
}

TEST(FileDialogs, KnowTheMaskOfTheChosenFilter) {
    TSaveDialog dialog;
    dialog.Filter = "Texte (*.txt)|*.txt;*.text|Alle|*.*";
    EXPECT_EQ(GetSaveDialogMask(dialog), ".txt");
    EXPECT_TRUE(SaveDialogFilterHas(dialog, "TXT"));
    dialog.FilterIndex = 2;
    EXPECT_EQ(GetSaveDialogMask(dialog), ".*");
}
