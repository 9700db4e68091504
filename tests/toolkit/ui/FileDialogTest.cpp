#include "toolkit/ui/FileDialog.h"

#include "platform/Paths.h"
#include "platform/SystemFileDialog.h"
#include "support/Test.h"

#include <QFileDialog>
#include <QLineEdit>

TEST(FileDialog, OffersTheFiltersAndCompletesANameByTheChosenOne) {
    const TTempDir folder;
    TSaveDialog save;
    save.InitialDir = folder.Path();
    save.FileName = "alt";
    save.Filter = "Programme (*.exe)|*.exe|Texte|*.txt;*.text";
    save.FilterIndex = 2;
    save.DefaultExt = "exe";

    OnNextDialog([](QDialog& shown) {
        EXPECT_THAT(static_cast<QFileDialog&>(shown).nameFilters(),
                    ElementsAre("Programme (*.exe)", "Texte (*.txt *.text)", "Alle Dateien (*)"));
        auto* name = shown.findChild<QLineEdit*>("fileNameEdit");
        EXPECT_EQ(name->text(), "alt");
        name->setText("neu");
        shown.accept();
    });
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, folder / "neu.txt");
    EXPECT_EQ(save.FilterIndex, 2);
}

TEST(FileDialog, OpensAProgramAmongAllFilesWhereProgramsHaveNoExtension) {
    TOpenDialog open;
    open.Filter = "Programme (*.exe;*.bat)|*.exe;*.bat";
    OnNextDialog([](QDialog& shown) {
        const auto& dialog = static_cast<QFileDialog&>(shown);
        EXPECT_EQ(dialog.selectedNameFilter(),
                  HostPathStyle() == pathPosix ? "Alle Dateien (*)" : "Programme (*.exe *.bat)");
        shown.reject();
    });
    EXPECT_FALSE(open.Execute());
}

TEST(FileDialog, HandsTheSystemsDialogTheTypesAsTheyStandAndTheFolderOfTheFile) {
    const TTempDir folder;
    TOpenDialog open;
    open.Filter = "CSV Trennzeichen-getrennt (*.csv;*.txt)|*.csv; *.txt|Alle Dateien|*.*";
    open.FilterIndex = 2;
    open.FileName = folder / "Neu.csv";
    open.InitialDir = folder / "nirgends";
    const TSystemFileRequest request = SystemFileRequestOf(open);
    EXPECT_THAT(request.Types, ElementsAre(TFileTypeSpec{"CSV Trennzeichen-getrennt (*.csv;*.txt)", "*.csv;*.txt"},
                                           TFileTypeSpec{"Alle Dateien", "*.*"}));
    EXPECT_EQ(request.TypeIndex, 2);
    EXPECT_EQ(request.Folder, ToNativePath(folder.Path()));
    EXPECT_EQ(request.FileName, "Neu.csv");
}
