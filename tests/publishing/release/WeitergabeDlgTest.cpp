#include "publishing/release/WeitergabeDlg.h"

#include "ReleaseFixture.h"
#include "foundation/settings/QivIni.h"
#include "platform/Drives.h"
#include "publishing/findings/FindingsView.h"
#include "publishing/release/Release.h"
#include "support/FakePrograms.h"
#include "support/ScriptedFiles.h"
#include "support/Widgets.h"
#include "toolkit/io/Files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

/// The release dialog of an installation whose player only notes its calls.
class WeitergabeDlg : public TReleaseFixture {
protected:
    WeitergabeDlg() {
        for (const char* language : {"German", "English", "Italian"})
            Installation.Write(QString("Reader/JixData/%1.tra").arg(language));
        QFile::copy(Programs.Add("player"), Installation / "Reader/Spinlaunch");
        Context.Paths.ProgramFile = Installation / "Jix_Edit";
        Options.eExeName = "Start.2";
    }

    void Show() {
        Open();
        Context.Actions["acWeitergabe"]->trigger();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<TWeitergabeDlg*>(window))
                Dialog = window;
        }
    }

    QAbstractButton& Button(const QString& name) const { return Named<QAbstractButton>(*Dialog, name); }
    TFindingsView& List() const { return Named<TFindingsView>(*Dialog); }
    QStringList Errors() const { return TextsOf(List().Findings(), fkError); }
    void Run() const { Button("btnCheck").click(); }

    QStringList RunPlayer() const {
        const qsizetype before = Programs.Calls("player").size();
        Run();
        EXPECT_TRUE(Eventually([&] { return Programs.Calls("player").size() > before; }));
        return Programs.Calls("player").value(before);
    }

    const TFakePrograms Programs;
    const TTempDir Installation;
    std::optional<TRelease> Release{std::in_place, Context};
    QWidget* Dialog = nullptr;
};

} // namespace

TEST_F(WeitergabeDlg, StartsThePlayerFromTheFolderOrTheVirtualDrive) {
    Show();
    Context.Project.MustCheckProject = true;
    const QString restore = "restore=" + QString::number(Context.Project.RestoreNumber());
    Button("cbLngCode").click();
    EXPECT_THAT(RunPlayer(), ElementsAre(restore, "fromeditor=Menu.jix"));
    EXPECT_EQ(Programs.LastWorkingFolder("player"), Path());
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_FALSE(Context.Project.MustCheckProject);

    Button("cbUseVirtDrive").click();
    {
        const TScriptedMessages messages;
        Run();
        EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Es wurde kein virtuelles Laufwerk gefunden!")));
    }
    Context.ProgramOptions.cbVirtLwAutoCreate = true;
    Context.Documents.FileLSJix.FileClose();
    Show();
    Named<QLineEdit>(*Dialog, "eLngCode").setText("0409");
    EXPECT_THAT(RunPlayer(), ElementsAre("LngID=0409", HasText("restore="), "fromeditor=Menu.jix"));
    EXPECT_THAT(List().AsText(), HasText("Starte Vantrelo Lumid Reader (Start.2) aus \"" + DriveRoot(u'D') + "\"."));
    EXPECT_THAT(Programs.Calls("player"), SizeIs(2));
}

TEST_F(WeitergabeDlg, NeedsASavedProject) {
    Show();
    Button("cbStartReader").click();
    const TScriptedMessages messages({mrCancel, mrNo, mrYes});
    Context.Project.SetNotSaved();
    Run();
    EXPECT_EQ(List().AsText(), "Fehler\t1\tAbbruch durch den Benutzer.\r\n");
    Run();
    EXPECT_THAT(Errors(), ElementsAre(HasText("Projekt ist nicht gespeichert. Bitte abspeichern.")));
    EXPECT_THAT(Files(), ElementsAre("Menu.jix"));
    Run();
    EXPECT_THAT(Errors(), IsEmpty());

    Button("rbSaveAutomatic").click();
    Context.Project.SetNotSaved();
    Run();
    EXPECT_TRUE(Context.Documents.FileLSJix.Saved());
    EXPECT_THAT(messages.Shown, SizeIs(3));

    Release.reset();
    const TReleaseOptions stored = TReleaseOptions::Read(TQivIni(Context.IniName()));
    EXPECT_FALSE(stored.cbStartReader);
    EXPECT_EQ(stored.rgSave, TReleaseOptions::svAutomatic);
}

TEST_F(WeitergabeDlg, AnErrorKeepsBackOnlyThePlayer) {
    Options.eMusik = "weg.mp3";
    Show();
    Run();
    EXPECT_THAT(Errors(), ElementsAre(HasText("weg.mp3"), HasText("Reader wurde nicht erzeugt"),
                                      HasText("Prüfen und Erzeugen abgeschlossen: 2 Fehler und ")));
    EXPECT_FALSE(FileExists(*this / "Start.2"));
    EXPECT_THAT(Files(), testing::IsSupersetOf({"Autorun.inf", "JixData/Language.ini", "JixData/German.tra"}));

    Button("cbStartReaderNoError").click();
    EXPECT_THAT(RunPlayer(), SizeIs(2));
}

TEST_F(WeitergabeDlg, DoesNotWaitForAPlayerThatWasNotCopiedNorStartARefusedName) {
    QFile::remove(Installation / "Reader/Spinlaunch");
    Show();
    Button("cbStartReaderNoError").click();
    const TScriptedMessages messages;
    Run();
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("konnte nicht erzeugt werden"), HasText("Die Datei wurde nicht gefunden.")));

    Options.eExeName = QDir(Path()).relativeFilePath(Programs / "player");
    Show();
    Run();
    EXPECT_THAT(Errors(), Contains(HasText("ungültige Zeichen")));
    EXPECT_THAT(List().AsText(), testing::Not(HasText("Starte")));
}

TEST_F(WeitergabeDlg, JumpsToANodeOnlyWhileItExists) {
    AddField("Datei", cftFile);
    AddNode("Erster");
    AddNode("Zweiter", {"weg"});
    Show();
    QStringList jumps;
    QObject::connect(&*Release, &TRelease::OnJumpToError, [&](const TJumpToError& target) {
        jumps += TContentTree::NodeAt(target.AObject.toPersistentModelIndex())->Data.Caption;
    });
    Run();
    List().setCurrentItem(List().topLevelItem(0));
    EXPECT_FALSE(Button("btnJumpToError").isEnabled());
    List().setCurrentItem(List().findItems("Zweiter", Qt::MatchContains, 2).first());

    TContentTree& tree = Context.Project.Tree;
    tree.Delete({tree.First()});
    emit List().itemDoubleClicked(List().currentItem(), 0);
    tree.Delete({tree.First()});
    Button("btnJumpToError").click();
    EXPECT_THAT(jumps, ElementsAre("Zweiter"));
}

TEST_F(WeitergabeDlg, SavesTheMessagesInTheirPresentOrderAndEndsWithTheProject) {
    Options.eMusik = "weg.mp3";
    Show();
    EXPECT_FALSE(Button("btnMsgToFile").isEnabled());
    Run();
    const QString inOrder = List().AsText();
    ASSERT_GT(List().topLevelItemCount(), 10);
    emit List().header()->sectionClicked(0);

    const TScriptedMessages messages;
    const TScriptedFiles files({Installation / "log.txt", Installation / "no/log.txt"});
    Button("btnMsgToFile").click();
    EXPECT_TRUE(Installation.Read("log.txt").startsWith("\xEF\xBB\xBF"
                                                        "Fehler\t3\tProjekt-Einstellung"));
    EXPECT_TRUE(
        files.Offered[0].contains(QRegularExpression(R"(^Vantrelo Lumid Log \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.txt$)")));
    Button("btnMsgToFile").click();
    emit List().header()->sectionClicked(1);
    emit List().header()->sectionClicked(2);
    EXPECT_EQ(List().AsText(), inOrder);

    EXPECT_TRUE(Release->BringToFront());
    Context.Documents.FileLSJix.FileClose();
    EXPECT_FALSE(Release->BringToFront());
    EXPECT_FALSE(Context.Actions["acWeitergabe"]->isEnabled());
    Button("btnMsgToFile").click();
    EXPECT_THAT(messages.Texts(), ElementsAre("Datei gespeichert.", HasText("no/log.txt"), HasText("keine Meldungen")));
}

TEST_F(WeitergabeDlg, BurningAsksFirstWhenTheProjectHasChanged) {
    Show();
    Context.Project.SetNotSaved();
    const TScriptedMessages messages({mrNo, mrYes});
    Button("btnBurnCD").click();
    QString title;
    OnNextDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        dialog.reject();
    });
    Button("btnBurnCD").click();
    EXPECT_EQ(title, "Projekt auf CD brennen");
    EXPECT_THAT(messages.Texts()[0], HasText("\"Projekt | Erzeugen und testen...\""));
}
