#include "components/choosers/QivOpenDlg.h"

#include "components/choosers/FileList.h"
#include "components/choosers/PictureBox.h"
#include "foundation/settings/QivIni.h"
#include "menu/media/VideoWindow.h"
#include "support/Clips.h"
#include "support/Pictures.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"
#include "toolkit/io/Files.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

template <typename T>
T& Child(const QWidget& form, const QString& name = {}) {
    return *form.findChild<T*>(name);
}

TFileList& UserFiles(const QDialog& form) {
    return Child<TFileList>(form, "slUserFiles");
}

QStringList NamesIn(const TFileList& list) {
    const QAbstractItemModel* model = Child<QListView>(list).model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

void Activate(QComboBox& combo, int index) {
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

class QivOpenDlg : public testing::Test {
protected:
    QivOpenDlg() {
        Dialog.IniName = Settings / "Settings.ini";
        Dialog.UserDirInit = Dir.Path();
        Dialog.ActivePageInit = sopUser;
    }

    /// Cancels whatever `operate` leaves open.
    bool Run(const std::function<void(QDialog&)>& operate) {
        OnNextDialog([&](QDialog& form) {
            operate(form);
            if (form.isVisible())
                form.reject();
        });
        return Dialog.Execute();
    }

    TTempDir Dir;
    TTempDir Settings;
    TQivOpenDlg Dialog;
};

} // namespace

TEST_F(QivOpenDlg, BrowsesFiltersAndPreviews) {
    Dir.Write("sub/deep.png");
    Dir.Write("notes.txt");
    Dir.Write("broken.PNG", "no picture");
    FilledImage({40, 30}, Qt::red).save(Dir / "red.png");
    Dialog.SetUserFilter("Bilder|*.png;*.bmp|Alle|*.*|");
    Dialog.ShowPreviewInit = true;
    TScriptedMessages messages;

    EXPECT_TRUE(Run([&](QDialog& form) {
        TFileList& list = UserFiles(form);
        EXPECT_EQ(Child<QTabWidget>(form).count(), 1);
        EXPECT_FALSE(form.findChild<QWidget*>("gbVideo"));
        EXPECT_THAT(NamesIn(list), ElementsAre("sub", "broken.PNG", "red.png"));
        form.accept();
        EXPECT_THAT(messages.Texts(), ElementsAre("Bitte wählen Sie eine Datei oder den Schalter Abbrechen."));

        list.Select({Dir / "sub"});
        form.accept();
        EXPECT_THAT(NamesIn(list), ElementsAre("deep.png"));
        Child<QToolButton>(form, "btnUp").click();
        Child<QComboBox>(form, "cbUserFilter").setCurrentIndex(1);
        EXPECT_THAT(NamesIn(list), Contains("notes.txt"));

        const TPictureBox& preview = Child<TPictureBox>(form, "sbUserPrev");
        list.Select({Dir / "red.png"});
        EXPECT_EQ(preview.Image().size(), QSize(40, 30));
        list.Select({Dir / "broken.PNG"});
        EXPECT_TRUE(preview.Image().isNull());
        emit list.OnDblClick();
        EXPECT_TRUE(Eventually([&] { return !form.isVisible(); }));
    }));
    EXPECT_EQ(Dialog.FileName, Dir / "broken.PNG");
}

TEST_F(QivOpenDlg, DropsFoldersFromAChoiceAndLetsTheHandlerVetoAndRename) {
    for (const auto name : {"a/x", "b/x", "c.txt", "d.txt"})
        Dir.Write(name);
    Dialog.MultiSelect = true;
    int calls = 0;
    Dialog.OnFileChosen = [&](QWidget*, QString& fileName) {
        fileName += ".copy";
        return ++calls > 1;
    };
    EXPECT_TRUE(Run([&](QDialog& form) {
        UserFiles(form).Select({Dir / "a", Dir / "b", Dir / "c.txt", Dir / "d.txt"});
        form.accept();
        EXPECT_TRUE(form.isVisible());
        form.accept();
    }));
    EXPECT_EQ(Dialog.FileName, Dir / "c.txt.copy");
    EXPECT_THAT(Dialog.SelectedFiles, ElementsAre(Dir / "c.txt", Dir / "d.txt"));

    calls = 0;
    const TScriptedFiles files({"refused", "e|f"});
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName, "e.copy");
    EXPECT_THAT(Dialog.SelectedFiles, ElementsAre("e", "f"));
}

TEST_F(QivOpenDlg, RemembersAGroupForEachMaskUnlessOthersArePreferred) {
    Dir.Write("Rahmen/frame.png");
    Dir.Write("Rahmen/frame.txt");
    Dir.Write("Rahmen/folder.png/x");
    for (const QString name : {"Hintergründe", "Rahmen", "Schalter"})
        Dialog.ShippedDirs.Add(name, Dir / name);
    Dialog.SaveShippedDir = true;
    Dialog.ShippedDirIndexInit = 7;
    const auto openAndSwitch = [&](const QString& mask, const QStringList& preferred, int next) {
        Dialog.ShippedFilterMask = mask;
        Dialog.ShippedDirNamesDef = preferred;
        QString shown;
        Run([&](QDialog& form) {
            auto& groups = Child<QComboBox>(form, "cbShippedGroup");
            shown = groups.currentText() + u':' + NamesIn(Child<TFileList>(form, "slShippedFiles")).join(u',');
            groups.setCurrentIndex(next);
        });
        return shown;
    };
    EXPECT_EQ(openAndSwitch("*.png", {}, 2), "Hintergründe:");
    EXPECT_EQ(openAndSwitch("*.wav", {}, 1), "Hintergründe:");
    EXPECT_EQ(openAndSwitch("*.png", {"Rahmen", "Schalter"}, 2), "Schalter:");
    EXPECT_EQ(openAndSwitch("*.png", {"Rahmen"}, 2), "Rahmen:frame.png");
}

TEST_F(QivOpenDlg, KeepsFixedAndUserFavoritesApartAndStoresThemOnCancel) {
    Dir.Write("project/x");
    Dialog.FavCommon = true;
    Dialog.AddFavReadOnly("Projektpfad", Dir / "project/");
    Dialog.AddFavLastUsedFile(Dir / "first/a.png");
    Dialog.AddFavLastUsedFile(Dir / "gone/a.png");
    TScriptedMessages messages({mrYes});
    Run([&](QDialog& form) {
        auto& favorites = Child<QComboBox>(form, "cbUserFav");
        auto& add = Child<QToolButton>(form, "btnAddFav");
        auto& remove = Child<QToolButton>(form, "btnDelFav");
        remove.click();
        add.click();
        add.click();
        Activate(favorites, 1);
        Activate(favorites, 0);
        EXPECT_EQ(UserFiles(form).Path(), Dir / "project");
        remove.click();
        UserFiles(form).SetPath({});
        EXPECT_EQ(favorites.currentIndex(), -1);
        add.click();
        UserFiles(form).SetPath(Dir / "lost");
        add.click();
        Activate(favorites, 3);
    });
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("zum Löschen ausgewählt"), HasText("existiert bereits"), HasText("darf nicht"),
                            HasText("Virtuelle Ordner"), HasText("exisitert")));
    const TQivIni ini(Dialog.IniName);
    EXPECT_THAT(ini.ReadSectionValues("Favorites"), ElementsAre("count=1", "0=" + Dir.Path()));
    EXPECT_EQ(ini.ReadString("QivOpenDlg", "UserPrevWidth"), "200");
    EXPECT_FALSE(ini.ValueExists("QivOpenDlg", "ShippedPrevWidth"));
}

TEST_F(QivOpenDlg, OpensInTheStoredFolderOrAtTheTopWhenItIsGone) {
    Dir.Write("kept/x");
    const struct {
        QString Stored, Shown;
    } cases[] = {{Dir / "kept", Dir / "kept"}, {Dir / "gone", QString()}};
    for (const auto& folder : cases) {
        TQivIni(Dialog.IniName).WriteString("QivOpenDlg", "UserFolder", folder.Stored);
        Run([&](QDialog& form) { EXPECT_EQ(UserFiles(form).Path(), folder.Shown) << folder.Stored; });
    }
}

TEST_F(QivOpenDlg, EnterConfirmsATypedFolderAndTheNameOfANewOne) {
    Dir.Write("sub/Neuer Ordner/x");
    Run([&](QDialog& form) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto& folder = Child<QComboBox>(form, "jscUserFolder");
        folder.setFocus();
        folder.setEditText(Dir / "SUB");
        QTest::keyClick(&folder, Qt::Key_Return);
        EXPECT_EQ(folder.currentText(), Dir / "sub");

        Child<QToolButton>(form, "btnNewFolder").click();
        EXPECT_TRUE(DirectoryExists(Dir / "sub/Neuer Ordner (2)"));
        QTest::keyClicks(QApplication::focusWidget(), "Fotos");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(Eventually([&] { return DirectoryExists(Dir / "sub/Fotos"); }));
        EXPECT_THAT(UserFiles(form).SelectedPaths(), ElementsAre(Dir / "sub/Fotos"));
    });
}

TEST_F(QivOpenDlg, ShowsThumbnails) {
    FilledImage({400, 300}, Qt::red).save(Dir / "red.jpg");
    Dialog.ShowThumbnailsInit = true;
    Run([&](QDialog& form) {
        auto& view = Child<QListView>(UserFiles(form));
        const QPoint middle = view.visualRect(view.model()->index(0, 0)).topLeft() + QPoint(56, 50);
        EXPECT_TRUE(Eventually([&] {
            const QColor color = view.viewport()->grab().toImage().pixelColor(middle);
            return color.red() > 240 && color.green() < 20;
        }));
    });
}

TEST_F(QivOpenDlg, FollowsTheClipboard) {
    QApplication::clipboard()->clear();
    Dialog.UseClipbrd = true;
    Dialog.ActivePageInit = sopClipBrd;
    TScriptedMessages messages;
    EXPECT_TRUE(Run([&](QDialog& form) {
        form.accept();
        QApplication::clipboard()->setImage(FilledImage({5, 7}, Qt::blue));
        form.accept();
    }));
    EXPECT_THAT(messages.Shown, SizeIs(1));
    EXPECT_TRUE(Dialog.IsClipBrd);
    EXPECT_EQ(Dialog.FileName, "");
    EXPECT_EQ(Dialog.Picture.Size(), QSize(5, 7));
}

TEST_F(QivOpenDlg, PlaysAVideoUntilTheSelectionMoves) {
    const QString clip = MakeVideo(Dir / "clip.avi", {.Seconds = 60, .FramesPerSec = 1});
    Dialog.SetUserFilter("Alle|*|Videos|*.AVI");
    Dialog.ShowPreviewInit = true;
    Run([&](QDialog& form) {
        auto& play = Child<QToolButton>(form, "btnPlay");
        EXPECT_FALSE(play.isEnabled());
        UserFiles(form).Select({clip});
        play.click();
        EXPECT_TRUE(Child<TVideoWindow>(form).isVisible());
        EXPECT_TRUE(Child<QToolButton>(form, "btnStop").isEnabled());
        UserFiles(form).Select({});
        EXPECT_FALSE(Child<TVideoWindow>(form).isVisible());
        EXPECT_FALSE(play.isEnabled());
    });
}
