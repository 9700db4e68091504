#include "publishing/containers/Containers.h"

#include "publishing/containers/CryptDlg.h"
#include "publishing/containers/QyvPwChangeDlg.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"
#include "support/Widgets.h"
#include "toolkit/zip/ZipReader.h"
#include "toolkit/zip/ZipWriter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QToolButton>

namespace {

struct TRecorder : TContainerFeedback {
    bool Progress(double percent) override { return percent < CancelAt; }

    std::optional<QString> AskPassword(const QString&) override {
        return Passwords.isEmpty() ? std::nullopt : std::optional(Passwords.takeFirst());
    }

    void Failure(const QString& fileName, const QString& reason) override { Failures += fileName + ": " + reason; }

    double CancelAt = 101;
    QStringList Passwords;
    QStringList Failures;
};

QString SevenZip(const TTempDir& dir, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(dir.Path());
    process.start("7z", arguments);
    process.waitForFinished(-1);
    const QString output = process.readAll();
    EXPECT_EQ(process.exitCode(), 0) << output;
    return output;
}

QString WriteContainer(const QString& path, const QString& password, const QStringList& names) {
    TZipWriter writer;
    writer.Password = password;
    for (const QString& name : names)
        writer.AddBytes(name, name.toUtf8());
    writer.Write(path);
    return path;
}

QStringList EntriesOf(const QString& container, const QString& password) {
    TZipReader archive(container, password);
    QStringList names;
    for (const TZipMember& member : archive.Members()) {
        if (!member.IsFolder())
            archive.Read(member.Name);
        names += member.Name;
    }
    return names;
}

void Click(const QObject& page, const QString& button) {
    Named<QAbstractButton>(page, button).click();
}

/// The entries of the wizard's side menu, with the open page's own in brackets.
QStringList MenuEntries(const QDialog& wizard) {
    QStringList entries;
    for (const QToolButton* entry : Named<QWidget>(wizard, "pMenu").findChildren<QToolButton*>()) {
        EXPECT_EQ(entry->font().bold(), !entry->isEnabled()) << entry->text();
        entries += entry->isEnabled() ? entry->text() : "[" + entry->text() + "]";
    }
    return entries;
}

void Type(const QObject& dialog, const QString& field, const QString& text) {
    if (auto* combo = dialog.findChild<QComboBox*>(field))
        combo->setEditText(text);
    else
        Named<QLineEdit>(dialog, field).setText(text);
}

TEST(Containers, OneContainerHoldsEachFileBelowItsBaseFolderAndOpensInAnotherTool) {
    const TTempDir dir;
    TRecorder feedback;
    const QList<TSourceFile> files = {{dir.Write("in/Basis/tief/a.txt", "A"), dir / "in/Basis"},
                                      {dir / "in/fehlt.txt", {}},
                                      {dir.Write("in/Allein/b.txt", "B"), {}}};
    EXPECT_EQ(EncryptIntoContainer(files, dir / "x.qyv", "geheim", feedback), 2);
    EXPECT_THAT(feedback.Failures, ElementsAre(HasText("fehlt.txt")));

    EXPECT_EQ(SevenZip(dir, {"l", "-slt", "x.qyv"}).count("AES-256 Deflate"), 2);
    SevenZip(dir, {"x", "-pgeheim", "-oout", "x.qyv"});
    EXPECT_EQ(dir.Read("out/Basis/tief/a.txt"), "A");
    EXPECT_EQ(dir.Read("out/Allein/b.txt"), "B");
}

TEST(Containers, ACancelOrAnUnreadableSourceKeepsTheEarlierContainer) {
    const TTempDir dir;
    TRecorder feedback;
    feedback.CancelAt = 50;
    const QString container = dir.Write("x.qyv", "earlier");
    EXPECT_EQ(EncryptIntoContainer({{dir.Write("a", QByteArray(1'000'000, 'a')), {}}}, container, "p", feedback), 0);
    EXPECT_EQ(EncryptIntoContainer({{dir / "fehlt", {}}}, container, "p", feedback), 0);
    EXPECT_THAT(dir.Files(), ElementsAre("a", "x.qyv"));
    EXPECT_EQ(dir.Read("x.qyv"), "earlier");
}

TEST(Containers, DecryptingSkipsRetriesAndRefusesEntriesThatLeaveTheFolder) {
    const TTempDir dir;
    QDir(dir.Path()).mkpath("sub");
    const QStringList containers = {WriteContainer(dir / "sub/retry.qyv", "anders", {"r/1", "r/2"}),
                                    WriteContainer(dir / "skip.qyv", "unbekannt", {"s"}), dir.Write("kaputt.qyv", "?"),
                                    WriteContainer(dir / "sub/evil.qyv", "p", {"../e", "gut"})};
    TRecorder feedback;
    feedback.Passwords = {"falsch", "anders"};
    EXPECT_EQ(DecryptContainers(containers, {}, "p", feedback), 1);
    EXPECT_THAT(feedback.Failures, ElementsAre(HasText("kaputt.qyv"), HasText("../e")));
    EXPECT_THAT(dir.Files(), ElementsAre("kaputt.qyv", "skip.qyv", "sub/evil.qyv", "sub/gut", "sub/r/1", "sub/r/2",
                                         "sub/retry.qyv"));
}

TEST(Containers, APasswordChangeKeepsEveryNameEvenWithTheSourceAsTemporaryFolder) {
    const TTempDir dir;
    dir.Write("Ordner/a.txt", "inside");
    QDir(dir.Path()).mkpath("Ordner/leer");
    SevenZip(dir, {"a", "-tzip", "-mem=AES256", "-palt", "fremd.QYV", "Ordner"});
    dir.Write("Ordner/a.txt", "outside");
    WriteContainer(dir / "einzeln.qyv", "alt", {"Pfad/b.txt"});

    TRecorder feedback;
    EXPECT_EQ(ChangeContainerPasswords(ListContainers(dir.Path()), {"alt", "neu", dir.Path()}, feedback), 2);
    EXPECT_THAT(dir.Files(), ElementsAre("Ordner/a.txt", "einzeln.qyv", "fremd.QYV"));
    EXPECT_EQ(dir.Read("Ordner/a.txt"), "outside");
    EXPECT_THAT(EntriesOf(dir / "einzeln.qyv", "neu"), ElementsAre("Pfad/b.txt"));
    SevenZip(dir, {"x", "-pneu", "-oout", "fremd.QYV"});
    EXPECT_EQ(dir.Read("out/Ordner/a.txt"), "inside");
    EXPECT_TRUE(QDir(dir / "out/Ordner/leer").exists());
}

TEST(Containers, APasswordChangeThatFailsStopsAndLeavesNothingDecrypted) {
    const struct {
        const char* Password;
        const char* SecondName;
        double CancelAt;
        int Failures;
    } cases[] = {{"anders", "b", 101, 1}, {"alt", "../b", 101, 1}, {"alt", "b", 25, 0}, {"alt", "b", 75, 0}};
    for (const auto& failing : cases) {
        const TTempDir dir;
        const TTempDir temp;
        WriteContainer(dir / "1.qyv", failing.Password, {"a", failing.SecondName});
        WriteContainer(dir / "2.qyv", "alt", {"c"});
        const QByteArray before = dir.Read("1.qyv") + dir.Read("2.qyv");

        TRecorder feedback;
        feedback.CancelAt = failing.CancelAt;
        EXPECT_EQ(ChangeContainerPasswords(ListContainers(dir.Path()), {"alt", "neu", temp.Path()}, feedback), 0);
        EXPECT_THAT(feedback.Failures, SizeIs(failing.Failures));
        EXPECT_EQ(dir.Read("1.qyv") + dir.Read("2.qyv"), before);
        EXPECT_THAT(dir.Files(), SizeIs(2));
        EXPECT_TRUE(QDir(temp.Path()).isEmpty());
    }
}

TEST(Containers, AWriteThatRunsOutOfRoomIsReportedAndCostsNoContainer) {
    const TTempDir dir;
    const TTempDir temp;
    QByteArray noise(300'000, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    const QString source = dir.Write("groß.bin", noise);
    const QString earlier = dir.Write("x.qyv", "earlier");
    TZipWriter writer;
    writer.Password = "alt";
    writer.AddBytes("Daten/groß.bin", noise);
    writer.Write(dir / "voll.qyv");
    const QByteArray full = dir.Read("voll.qyv");

    TRecorder feedback;
    {
        const TFileSizeLimit disk(100'000);
        EXPECT_EQ(EncryptIntoContainer({{source, {}}}, earlier, "p", feedback), 0);
        EXPECT_EQ(ChangeContainerPasswords({dir / "voll.qyv"}, {"alt", "neu", temp.Path()}, feedback), 0);
    }
    EXPECT_THAT(feedback.Failures, ElementsAre(HasText("x.qyv: "), HasText("voll.qyv: ")));
    EXPECT_EQ(dir.Read("x.qyv"), "earlier");
    EXPECT_EQ(dir.Read("voll.qyv"), full);
    EXPECT_THAT(dir.Files(), ElementsAre("groß.bin", "voll.qyv", "x.qyv"));
    EXPECT_TRUE(QDir(temp.Path()).isEmpty());
}

TEST(CryptDlg, ChecksItsInputThenEncryptsAndDecrypts) {
    const TTempDir dir;
    dir.Write("Basis/tief/b.txt", "B");
    dir.Write("x.qyv", "earlier");
    const TScriptedFiles files({dir / "Basis", dir.Write("Basis/a.txt", "A"), dir.Path()});
    TScriptedMessages messages({mrNo, mrYes, mrYes, mrYes, mrYes, mrYes, mrYes});
    TCryptDlg wizard;
    wizard.show();

    Click(wizard, "btnNext");
    const auto& sources = Named<QWidget>(wizard, "V1");
    Click(sources, "btnAddFolder");
    Click(sources, "btnAddFiles");
    EXPECT_EQ(Named<QLabel>(sources, "lCount").text(), "2 Dateien");
    Click(wizard, "btnNext");
    EXPECT_EQ(Named<QLabel>(wizard, "lTitle").text(), "Verschlüsseln - Schritt 2 von 2");
    Type(wizard, "eVerDestFile", dir / "x");
    for (const QString passwords : {"ä|ä", "|", "ä|", "€|€", "ä|ö", "ä|ä"}) {
        EXPECT_EQ(dir.Read("x.qyv"), "earlier");
        Type(wizard, "eVerPass", passwords.section(u'|', 0, 0));
        Type(wizard, "eVerPass2", passwords.section(u'|', 1));
        Click(wizard, "btnNext");
    }
    QStringList errors = messages.Texts();
    EXPECT_EQ(errors.removeIf([](const QString& text) { return text.contains("x.qyv\" existiert bereits"); }), 6);
    EXPECT_THAT(errors, ElementsAre(HasText("verschlüsselt werden sollen"), HasText("ein Passwort an"),
                                    HasText("nochmals"), HasText("ANSI"), HasText("stimmen nicht überein")));

    EXPECT_THAT(MenuEntries(wizard),
                ElementsAre("[Verschlüsseln]", "Entschlüsseln", "Passwörter ändern", "Hilfe...", "Beenden"));
    Named<QWidget>(wizard, "pMenu").findChildren<QToolButton*>()[1]->click();
    EXPECT_THAT(MenuEntries(wizard),
                ElementsAre("Verschlüsseln", "[Entschlüsseln]", "Passwörter ändern", "Hilfe...", "Beenden"));
    Click(Named<QWidget>(wizard, "E1"), "btnAddFolder");
    Click(wizard, "btnNext");
    Type(wizard, "eEntDestDir", dir / "neu");
    Type(wizard, "eEntPass", "ä");
    Click(wizard, "btnNext");
    EXPECT_EQ(dir.Read("neu/Basis/a.txt") + dir.Read("neu/Basis/tief/b.txt"), "AB");
    EXPECT_EQ(Named<QLabel>(wizard, "lOutcome").text(), "1 von 1 Dateien entschlüsselt.");

    wizard.reject();
    EXPECT_EQ(Named<QComboBox>(TCryptDlg(), "eVerDestFile").currentText(), dir / "x.qyv");
}

TEST(CryptDlg, AnAnswerForAllHoldsForOneRun) {
    const TTempDir dir;
    const TScriptedFiles files({dir.Write("a.txt") + u'|' + dir.Write("b.txt") + u'|' + dir.Write("c.txt")});
    dir.Write("a.txt.qyv", "earlier");
    dir.Write("c.txt.qyv", "earlier");
    TScriptedMessages messages({mrNoToAll, mrYesToAll});
    TCryptDlg wizard;
    wizard.show();
    Click(Named<QWidget>(wizard, "V1"), "btnAddFiles");
    Click(wizard, "btnNext");
    Click(wizard, "rbMultiDestFiles");
    Type(wizard, "eVerDestDir", dir.Path());
    Type(wizard, "eVerPass", "p");
    Type(wizard, "eVerPass2", "p");

    Click(wizard, "btnNext");
    EXPECT_EQ(dir.Read("c.txt.qyv"), "earlier");
    EXPECT_THAT(EntriesOf(dir / "b.txt.qyv", "p"), ElementsAre("b.txt"));
    Click(wizard, "btnNext");
    EXPECT_THAT(EntriesOf(dir / "c.txt.qyv", "p"), ElementsAre("c.txt"));
    EXPECT_THAT(messages.Shown, SizeIs(2));
}

TEST(CryptDlg, KeepsItsMenuAndItsPageWholeAtItsSmallestSize) {
    TCryptDlg wizard;
    wizard.show();
    wizard.resize(1, 1);
    QApplication::processEvents();
    for (const QToolButton* entry : Named<QWidget>(wizard, "pMenu").findChildren<QToolButton*>()) {
        SCOPED_TRACE(entry->text().toStdString());
        EXPECT_TRUE(entry->isVisible());
        EXPECT_GE(entry->width(), entry->sizeHint().width());
    }
    const auto& page = Named<QWidget>(wizard, "V1");
    EXPECT_GE(page.width(), page.minimumSizeHint().width());
}

TEST(QyvPwChangeDlg, SaysThatItIsDoneOnlyWhenItIs) {
    const TTempDir dir;
    const TScriptedMessages messages;
    TQyvPwChangeDlg dialog(dir / "Settings.ini");
    dialog.show();
    Type(dialog, "eDir", dir.Path());
    Type(dialog, "eTempDir", dir.Path());
    const auto change = [&](const QString& old, const QString& next, const QString& again) {
        Type(dialog, "eOldPass", old);
        Type(dialog, "eNewPass", next);
        Type(dialog, "eNewPass2", again);
        Click(dialog, "btnChange");
    };
    change("alt", "neu", "neu");
    WriteContainer(dir / "x.qyv", "alt", {"a"});
    change("", "neu", "neu");
    change("alt", "", "");
    change("alt", "neu", "anders");
    change("falsch", "neu", "neu");
    change("alt", "neu", "neu");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("keine QYV-Dateien"), HasText("Das alte"), HasText("Das neue"),
                                              HasText("Passwortwiederholung"), HasText("Fehler beim"), "Fertig!"));
    EXPECT_THAT(EntriesOf(dir / "x.qyv", "neu"), ElementsAre("a"));
}

} // namespace
