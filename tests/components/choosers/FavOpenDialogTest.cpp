#include "components/choosers/FavOpenDialog.h"

#include "foundation/settings/QivIni.h"
#include "platform/Paths.h"
#include "platform/SystemFileDialog.h"
#include "support/Test.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

TEST(FavOpenDialog, KeepsTheFirstFavoritesOnceEachAndStoresThem) {
    TFavOpenDialog dialog;
    dialog.MaxCount = 4;
    dialog.SetFavorites({"C:\\Eins", "C:\\Zwei\\", "", "c:\\eins\\", "C:\\Zuviel"});
    EXPECT_THAT(dialog.Favorites(), ElementsAre("C:\\Zwei", "c:\\eins"));

    const TTempDir dir;
    TQivIni ini(dir / "Settings.ini");
    dialog.SaveToIni(ini, "MRU\\FileDlgs");
    TFavSaveDialog other;
    other.LoadFromIni(ini, "MRU\\FileDlgs");
    EXPECT_EQ(other.Favorites(), dialog.Favorites());
}

TEST(FavOpenDialog, TheRowAddsChoosesAndDeletes) {
    const TTempDir dir;
    dir.Write("project/x");
    dir.Write("new/x");
    TFavSaveDialog dialog;
    dialog.FirstFavFolders = {dir / "project/"};
    dialog.FirstFavFoldersDisplay = {"Projektpfad"};
    dialog.InitDirFromFav = true;
    dialog.MaxCount = 2;
    dialog.SetFavorites({dir / "z-gone", dir / "a-gone"});
    QStringList atClose;
    QObject::connect(&dialog, &TFavOpenDialog::OnClose, [&] { atClose = dialog.Favorites(); });

    TScriptedMessages messages({mrYes});
    OnNextDialog([&](QDialog& form) {
        auto& files = static_cast<QFileDialog&>(form);
        auto* combo = form.findChild<QComboBox*>("favcombo");
        auto* add = form.findChild<QToolButton*>("addfavButton");
        auto* remove = form.findChild<QToolButton*>("delfavButton");
        EXPECT_THAT(files.sidebarUrls(), Contains(QUrl::fromLocalFile(dir / "project")));
        EXPECT_EQ(combo->currentText(), "Projektpfad");
        EXPECT_FALSE(add->isEnabled() || remove->isEnabled());

        files.setDirectory(dir / "new");
        add->click();
        emit combo->activated(1);
        remove->click();
        add->click();
        EXPECT_EQ(combo->currentText(), "new");

        form.findChild<QLineEdit*>("fileNameEdit")->setText("Demo.jix");
        emit combo->activated(0);
        form.accept();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, dir / "project/Demo.jix");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Alle 2 Favoriten sind belegt"),
                                              HasText("a-gone\" existiert nicht!"), HasText("aus Liste entfernen?")));
    EXPECT_THAT(atClose, ElementsAre(dir / "new", dir / "z-gone"));
    EXPECT_TRUE(dialog.FFavoritesChanged);
}

TEST(FavOpenDialog, TheDetailsShowTypesAndDatesWhole) {
    const TTempDir dir;
    dir.Write("Ein Ordner mit langem Namen/x");
    dir.Write("notes.txt");
    TFavOpenDialog dialog;
    dialog.InitialDir = dir.Path();
    OnNextDialog([&](QDialog& form) {
        auto* details = form.findChild<QTreeView*>("treeView");
        EXPECT_TRUE(QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) == 2; }));
        QTest::qWait(50);
        for (int column = 1; column < details->header()->count(); ++column)
            EXPECT_GE(details->header()->sectionSize(column),
                      static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column))
                << column;
        form.reject();
    });
    EXPECT_FALSE(dialog.Execute());
}

TEST(FavOpenDialog, GivesTheSystemsDialogTheFixedFoldersThatExistAsPlaces) {
    struct TSystemFavSaveDialog : TFavSaveDialog {
        using TFavSaveDialog::PrepareSystemDialog;
        using TFavSaveDialog::SystemDialogClosed;
    };
    const TTempDir dir;
    dir.Write("b/x");
    dir.Write("a/x");
    TSystemFavSaveDialog dialog;
    dialog.FirstFavFolders = {dir / "b", dir / "weg", dir / "a"};
    dialog.SetFavorites({dir / "a"});
    dialog.FFavoritesChanged = true;
    int closed = 0;
    QObject::connect(&dialog, &TFavOpenDialog::OnClose, [&] { ++closed; });

    TSystemFileRequest request;
    ASSERT_TRUE(dialog.PrepareSystemDialog(request));
    EXPECT_THAT(request.Places, ElementsAre(ToNativePath(dir / "b"), ToNativePath(dir / "a")));
    EXPECT_TRUE(request.Save);
    EXPECT_FALSE(dialog.FFavoritesChanged);
    dialog.SystemDialogClosed(std::nullopt);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(dialog.Favorites(), ElementsAre(dir / "a"));
}
