#include "foundation/settings/QivIni.h"
#include "platform/Paths.h"
#include "project/EditorContext.h"
#include "publishing/burning/BurnCDDlg.h"
#include "publishing/burning/ProjectSizeDlg.h"
#include "publishing/burning/Staging.h"
#include "support/FakePrograms.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTreeWidget>

TEST(Burning, StagesTheProjectAfterAskingAboutAnEarlierDisc) {
    const TFakePrograms programs({"inode/directory"});
    const TTempDir project, staging;
    project.Write("Data/a.png");
    staging.Write("DESKTOP.INI");
    const TScriptedMessages messages({mrNo, mrYes, mrCancel, mrNo, mrYes});
    const auto burn = [&] {
        StageAndBurn(project.Path(), staging.Path(), nullptr);
        return staging.Files().join(u' ');
    };
    EXPECT_EQ(burn(), "DESKTOP.INI");
    EXPECT_EQ(burn(), "DESKTOP.INI Data/a.png");

    QFile::rename(project / "Data", project / "Neu");
    EXPECT_EQ(burn(), "DESKTOP.INI Data/a.png");
    EXPECT_EQ(burn(), "DESKTOP.INI Data/a.png");
    EXPECT_TRUE(Eventually([&] { return programs.Calls("xdg-open").size() == 1; }));
    EXPECT_EQ(burn(), "DESKTOP.INI Neu/a.png");
    EXPECT_THAT(messages.Texts()[1], HasText("Windows-Assistent"));
    EXPECT_THAT(messages.Texts()[2], HasText("bereits 1 Dateien"));
}

TEST(Burning, HandsAllFilesToTheAuthorsProgram) {
    const TFakePrograms programs;
    const TTempDir project;
    project.Write("Data/a.png");
    project.Write("Menu.jix");
    const TEditorContext context;
    const TScriptedMessages messages;
    const TScriptedFiles files({programs.Add("burner")});
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const auto click = [&](const QStringList& buttons) {
        clipboard.setText("mine");
        const TBurnCDDlg dialog(project.Path(), context.Paths);
        for (const QString& name : buttons)
            Named<QAbstractButton>(dialog, name).click();
    };

    // Only Windows has a wizard that burns a folder.
    EXPECT_EQ(TBurnCDDlg(project.Path(), context.Paths).findChild<QAbstractButton*>("btnWizard") != nullptr,
              HostPathStyle() == pathWindows);
    click({"btnStartProgram", "btnCDBurnProg", "btnStartProgram", "cbFilesInClipBrd"});
    EXPECT_THAT(clipboard.mimeData()->urls(),
                ElementsAre(QUrl::fromLocalFile(project / "Data"), QUrl::fromLocalFile(project / "Menu.jix")));
    click({"btnStartProgram"});
    EXPECT_EQ(clipboard.text(), "mine");
    EXPECT_TRUE(Eventually([&] { return programs.Calls("burner").size() == 2; }));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Bitte geben Sie unter \"CD-Brennprogramm\"")));
}

TEST(ProjectSizeDlg, ShowsTheRoomThatIsLeftAndRemembersTheRow) {
    const TTempDir project, settings;
    ASSERT_TRUE(QFile::resize(project.Write("Data/Film.avi"), 737'280'000));
    const QString iniName = settings / "Settings.ini";
    {
        const TProjectSizeDlg dialog(project.Path(), iniName);
        auto& media = Named<QTreeWidget>(dialog);
        const auto row = [&](int i) { return media.topLevelItem(i)->text(1) + u'|' + media.topLevelItem(i)->text(2); };
        EXPECT_EQ(Named<QLabel>(dialog, "lProjectSize").text(), "Projektgröße: 703,1 MB (737.280.000 Bytes)");
        EXPECT_EQ(row(1), "-52,73 MB|-55.296.000 Bytes");
        EXPECT_EQ(row(2), "0,00 Bytes|0 Bytes");
        EXPECT_EQ(row(6), "7,26 GB|7.798.720.000 Bytes");
        EXPECT_EQ(media.selectedItems().first()->text(0), "CD 700");
        media.setCurrentItem(media.topLevelItem(5));
    }
    EXPECT_EQ(TQivIni(iniName).ReadInteger("Settings", "ProjectSizeIndex"), 5);
    TQivIni(iniName).WriteInteger("Settings", "ProjectSizeIndex", 7);
    EXPECT_THAT(Named<QTreeWidget>(TProjectSizeDlg(project.Path(), iniName)).selectedItems(), IsEmpty());
}
