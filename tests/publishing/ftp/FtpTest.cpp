#include "foundation/settings/QivIni.h"
#include "publishing/findings/FindingsView.h"
#include "publishing/ftp/FTPUploadDlg.h"
#include "publishing/ftp/QivProgressBar.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>

namespace {

/// A real FTP server on the loopback interface, and local files for it.
class Ftp : public testing::Test {
protected:
    void SetUp() override {
        FServer.start("/usr/bin/python3", {SourcePath("tests/publishing/ftp/ftp_server.py"), Remote.Path()});
        ASSERT_TRUE(Eventually([this] { return FServer.canReadLine(); })) << FServer.readAllStandardError().data();
        Settings.Login = {"127.0.0.1:" + FServer.readLine().trimmed(), "autor", "geheim"};
    }

    void TearDown() override {
        FServer.closeWriteChannel();
        FServer.waitForFinished();
    }

    TFtpFile& Add(const QString& name, const QString& folder = {}, const QByteArray& content = "x") {
        return *Files.GetItem(Files.Add(std::make_unique<TFtpFile>(TFtpFile{Local.Write(name, content), folder})));
    }

    /// Ends the server.
    QStringList Commands(const QString& pattern) {
        TearDown();
        return QString(FServer.readAll()).split(u'\n').filter(QRegularExpression(pattern));
    }

    static QStringList Errors(const TFindings& findings) {
        QStringList texts;
        for (const TFinding& finding : findings.All()) {
            if (finding.Kind == fkError && !finding.Text.startsWith("Übertragung abgeschlossen"))
                texts += finding.Text;
        }
        return texts;
    }

    QString IniWithSettings() const {
        TQivIni ini(Local / "Settings.ini");
        Settings.Write(ini);
        return Local / "Settings.ini";
    }

    TTempDir Local;
    TTempDir Remote;
    TFtpSettings Settings;
    TFtpFileList Files;

private:
    QProcess FServer;
};

TEST_F(Ftp, SendsTheCheckedFilesBelowTheBaseFolder) {
    Add("Index.HTM");
    Add("Setup 100%;#.exe", "Daten/Prögramme");
    Add("nicht.txt").Checked = false;
    Add("quelle.css", "/stil").DestFileName = "Ziel.css";
    Remote.Write("www/cd/Index.HTM", "alt");
    Settings.RemoteDir = "/www\\cd/";

    EXPECT_EQ(UploadFiles(Files, Settings).All().last().Text, "Übertragung abgeschlossen: 0 Fehler und 0 Warnung(en).");
    EXPECT_THAT(Remote.Files(),
                ElementsAre("www/cd/Daten/Prögramme/Setup 100%;#.exe", "www/cd/Index.HTM", "www/cd/stil/Ziel.css"));
    EXPECT_EQ(Remote.Read("www/cd/Index.HTM"), "x");

    Settings.Login.Passive = false;
    Settings.LowerFileName = Settings.LowerPath = true;
    EXPECT_THAT(Errors(UploadFiles(Files, Settings)), IsEmpty());
    EXPECT_THAT(Remote.Files(), Contains("www/cd/daten/prögramme/setup 100%;#.exe"));
    EXPECT_THAT(Commands("^(EPSV|EPRT)").join(u' '), testing::AllOf(HasText("EPSV"), HasText("EPRT")));
}

TEST_F(Ftp, SwitchesTheModeOnlyWhenItChangesAndSendsEachLineBreakOnce) {
    // Lines of three bytes put a break across the end of any buffer.
    const QByteArray lines = QByteArray("x\r\n").repeated(100'000);
    Add("a.htm", {}, lines);
    Add("b.txt", "unten", "1\n2\r3");
    Add("c.bin", {}, "1\n2\r\n");
    Add("d.css", {}, "");

    EXPECT_THAT(Errors(UploadFiles(Files, Settings)), IsEmpty());
    EXPECT_TRUE(Remote.Read("a.htm") == lines);
    EXPECT_EQ(Remote.Read("unten/b.txt"), "1\r\n2\r3");
    EXPECT_EQ(Remote.Read("c.bin"), "1\n2\r\n");
    EXPECT_THAT(Commands("^(TYPE|STOR|USER)"), ElementsAre("USER autor", "TYPE A", "STOR a.htm", "STOR unten/b.txt",
                                                           "TYPE I", "STOR c.bin", "TYPE A", "STOR d.css"));
}

TEST_F(Ftp, AFileThatFailsDoesNotStopTheOthers) {
    Remote.Write("basis/belegt/datei");
    Remote.Write("basis/opfer");
    Settings.RemoteDir = "basis";
    Add("fehlt").FileName += "~";
    Add("a", "erlaubt/verboten");
    Add("belegt");
    Add("b", "x\r\nDELE opfer");
    Add("gut");

    EXPECT_THAT(Errors(UploadFiles(Files, Settings)),
                ElementsAre(HasText("existiert nicht"), HasText("\"erlaubt/verboten\" konnte auf dem Server nicht"),
                            HasText("550"), HasText("nicht angelegt")));
    EXPECT_THAT(Remote.Files(), ElementsAre("basis/belegt/datei", "basis/gut", "basis/opfer"));
}

TEST_F(Ftp, SendsNothingWithoutTheBaseFolder) {
    Add("a");
    Settings.RemoteDir = "www/verboten";
    EXPECT_THAT(Errors(UploadFiles(Files, Settings)),
                ElementsAre("Der Ordner \"www/verboten\" konnte auf dem Server nicht angelegt werden."));
    EXPECT_THAT(Remote.Files(), IsEmpty());
}

TEST_F(Ftp, ALostConnectionPutsNothingIntoAnotherFolder) {
    Settings.RemoteDir = "basis";
    for (const char* name : {"vorher", "kappen.bin", "nachher"})
        Add(name);
    EXPECT_THAT(Errors(UploadFiles(Files, Settings)), ElementsAre(HasText("getrennt"), HasText("getrennt")));
    EXPECT_THAT(Remote.Files(), ElementsAre("basis/vorher"));
}

TEST_F(Ftp, AnAbortStopsWithinTheFile) {
    constexpr int Size = 30'000'000;
    Add("gross.bin", {}, QByteArray(Size, 'x'));
    Add("danach");
    const TFindings findings =
        UploadFiles(Files, Settings, {.OnProgress = [](const TFtpProgress& at) { return at.FileSent == 0; }});
    EXPECT_THAT(Errors(findings), ElementsAre("Die Übertragung wurde abgebrochen."));
    EXPECT_THAT(Remote.Files(), ElementsAre("gross.bin"));
    EXPECT_LT(Remote.Read("gross.bin").size(), Size);
}

TEST_F(Ftp, AnAbortEndsTheWaitForAServerThatHasFallenSilent) {
    Add("stumm.bin");
    const auto untilSilent = [&](const TFtpProgress&) { return !Remote.Files().contains("verstummt"); };
    EXPECT_THAT(Errors(UploadFiles(Files, Settings, {.OnProgress = untilSilent})), ElementsAre(HasText("abgebrochen")));
}

TEST_F(Ftp, AFailedLoginIsAnErrorThatKeepsThePasswordToItself) {
    Add("a");
    const QString server = Settings.Login.Server;
    const std::pair<QString, QString> cases[] = {
        {server, "Anmeldung abgelehnt"}, {"127.0.0.1:1", "nicht hergestellt"}, {"autor:falsch@" + server, "Name:Port"}};
    for (const auto& [address, reason] : cases) {
        Settings.Login = {address, "autor", "falsch"};
        const TFindings findings = UploadFiles(Files, Settings);
        EXPECT_THAT(Errors(findings), ElementsAre(HasText(reason)));
        for (const TFinding& finding : findings.All())
            EXPECT_THAT(finding.Text, testing::Not(HasText("falsch")));
    }
}

TEST_F(Ftp, TheDialogChecksItsInputUploadsAndStoresThePasswordEncrypted) {
    TScriptedMessages messages({mrNo, mrYes});
    TFTPUploadDlg dialog(IniWithSettings());
    dialog.AddFile(Local.Write("a b ä.htm", "123"), "Alt Daten\\", false);
    dialog.AddFiles({Local.Write("c.htm", "45")}, {}, false);
    auto& upload = Named<QPushButton>(dialog, "btnUpload");

    upload.click();
    Named<QPushButton>(dialog, "btnInvert").click();
    EXPECT_THAT(Named<QLabel>(dialog, "lSize").text(), HasText("5 Bytes"));
    upload.click();
    EXPECT_THAT(Remote.Files(), IsEmpty());
    ASSERT_THAT(messages.Texts(), ElementsAre(HasText("mindestens eine Datei"), HasText("ungültigen Zeichen")));
    EXPECT_THAT(messages.Shown[1].Lines, ElementsAre(HasText("\" \" an Position 2 im Dateiname"), HasText("Position 4"),
                                                     HasText("\"ä\" an Position 5"),
                                                     "Ungültiges Zeichen \" \" an Position 4 im Pfad \"Alt Daten\""));
    upload.click();
    EXPECT_THAT(Remote.Files(), ElementsAre("Alt Daten/a b ä.htm", "c.htm"));

    Named<QLineEdit>(dialog, "ePassword").setText("anders");
    messages.Answers = {mrYes};
    upload.click();
    EXPECT_THAT(messages.Texts().last(), HasText("Anmeldung"));
    EXPECT_THAT(Named<TFindingsView>(dialog).AsText(), HasText("1 Fehler"));
    EXPECT_EQ(upload.text(), "Übertragen");

    dialog.reject();
    const TQivIni ini(Local / "Settings.ini");
    EXPECT_EQ(TFtpSettings::Read(ini).Login.Password, "anders");
    EXPECT_THAT(ini.ReadString("FTPServer", "P2"), testing::Not(HasText("anders")));
}

TEST_F(Ftp, ClosingTheDialogAsksAndThenAbortsEvenWhenTheServerIsSilent) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Settings.Login.Server = "127.0.0.1:" + QString::number(silent.serverPort());
    TScriptedMessages messages({mrNo, mrYes});
    TFTPUploadDlg dialog(IniWithSettings());
    dialog.AddFile(Local.Write("a"), {}, true);
    dialog.show();
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        EXPECT_FALSE(dialog.close());
        EXPECT_TRUE(dialog.close());
    });

    Named<QPushButton>(dialog, "btnUpload").click();
    EXPECT_THAT(messages.Texts(), ElementsAre("Übertragung abbrechen?", "Übertragung abbrechen?"));
    EXPECT_THAT(Named<TFindingsView>(dialog).AsText(), HasText("abgebrochen"));
}

TEST(QivProgressBar, ScalesWhatDoesNotFitAnInteger) {
    TQivProgressBar bar;
    bar.SetMax64(2'147'483'647);
    EXPECT_EQ(bar.ProgressDiv(), 1);
    bar.SetMax64(6'000'000'000);
    bar.SetPosition64(3'000'000'000);
    EXPECT_EQ(bar.value(), 1'000'000'000);
    bar.StepBy64(9'000'000'000);
    EXPECT_EQ(bar.value(), bar.maximum());
}

} // namespace
