#include "ActionFixture.h"
#include "support/Clips.h"
#include "toolkit/zip/ZipWriter.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

namespace {

class ExecuteCommand : public ActionFixture {
protected:
    void WriteContainer(const QString& name, const QStringList& members, const QString& password = {}) const {
        TZipWriter container;
        container.Password = password;
        for (const QString& member : members)
            container.AddBytes(member, "neu");
        container.Write(*this / name);
    }

    QString Decrypted(const QString& name) const { return Window->Menu().DecryptDir.Path() + name; }
};

} // namespace

TEST_F(ExecuteCommand, PassesFileAndCommandLineWithoutTheReservedWords) {
    AddProgram("Setup");
    const QString file = Write("Texte/a \"b\".txt");
    Start();
    const std::pair<QStringList, QStringList> cases[] = {
        {{"setup", "", "/S \"a b\" xCLOSEjixy"}, {"/S", "a b", "xy"}},
        {{"", "Setup", "JIX_EnableByFile"}, {}},
        {{"texte\\a \"b\".txt", "Setup", "-x"}, {file, "-x"}},
        {{"https://example.org", "Setup"}, {"https://example.org"}},
    };
    int number = 0;
    for (const auto& [params, arguments] : cases) {
        Do(coExecute, params);
        EXPECT_EQ(Call("Setup", ++number), arguments);
    }
    EXPECT_EQ(Programs.LastWorkingFolder("Setup"), Path());
    EXPECT_TRUE(Window->isVisible());

    Do(coExecute, {"Setup", "", "/S jix_close"});
    EXPECT_THAT(Call("Setup", ++number), ElementsAre("/S"));
    EXPECT_TRUE(Ended);
}

TEST_F(ExecuteCommand, ExplainsAFailedStartAndStaysOpen) {
    AddProgram("Installer");
    Write("a.PDF", "%PDF-1.4");
    Write("a.png", "\x89PNG\r\n\x1a\n");
    Options.lvViewer = {{".p;.ps", "Falsch", "Fehlt"}, {".eps;.pdf", "Leser", "Installer"}};
    Start();
    Messages.Answers = {mrYes};
    for (const char* file : {"fehlt.pdf", "a.png", "a.PDF", "fehlt.zip", "fehlt.qyv"})
        Do(coExecute, {file, "", "closeJIX"});
    EXPECT_THAT(Messages.Texts(),
                ElementsAre(HasText("Die Datei wurde nicht gefunden."), HasText("des Typs \".png\" ausführen"),
                            HasText("das Programm \"Leser\" installieren"), HasText("konnte nicht entpackt werden"),
                            HasText("Fehler beim Verarbeiten der Datei")));
    EXPECT_THAT(Call("Installer"), IsEmpty());
    EXPECT_TRUE(Window->isVisible());
}

TEST_F(ExecuteCommand, SilencesTheMusicWhileItWaitsForTheProgram) {
    const auto restore =
        qScopeGuard([before = qgetenv("LUMID_SOUND_OUTPUT")] { qputenv("LUMID_SOUND_OUTPUT", before); });
    qputenv("LUMID_SOUND_OUTPUT", "none");
    MakeTone(*this / "Musik.wav", 1);
    AddProgram("Spiel", "while [ ! -e ende ]; do sleep 0.02; done; exit 3");
    Options.eMusik = "musik.WAV";
    Options.cbMusicResume = true;
    Start();
    ASSERT_TRUE(MusicPlays());

    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(MusicPlays());
        EXPECT_TRUE(Window->findChild<QWidget*>("pMusicResume"));
        Write("ende");
    });
    Do(coExecute, {"Spiel"});
    EXPECT_TRUE(MusicPlays());
    EXPECT_FALSE(Window->findChild<QWidget*>("pMusicResume"));
    EXPECT_THAT(Messages.Texts(), IsEmpty());

    Do(coExecute, {"Fehlt"});
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("nicht gefunden")));
    Do(coMusic);
    EXPECT_FALSE(MusicPlays());
}

TEST_F(ExecuteCommand, AsksForAContainersPasswordAndEndsSilentlyWithoutIt) {
    WriteContainer("Paket.qyv", {"a.txt", "b.zip"}, "Schlüssel");
    Start();
    OnNextDialog([](QDialog& prompt) { prompt.reject(); });
    Do(coExecute, {"Paket.qyv", "b.zip"});

    OnNextDialog([](QDialog& prompt) {
        EXPECT_THAT(prompt.findChild<QLabel*>("lInfo")->text(), HasText("\"Paket.qyv\""));
        prompt.findChild<QLineEdit*>()->setText("Schlüssel");
        prompt.accept();
    });
    Do(coExecute, {"Paket.qyv", "a.txt", "closeJIX"});
    EXPECT_THAT(Call("xdg-open"), ElementsAre(Decrypted("a.txt")));
    EXPECT_THAT(Messages.Texts(), IsEmpty());
    EXPECT_TRUE(QFile::exists(Decrypted("a.txt"))) << "the viewer may not have opened it yet";
    EXPECT_FALSE(QFile::exists(Decrypted("b.zip")));
}

TEST_F(ExecuteCommand, StartsFromAContainerOnlyWhatWasUnpackedWhole) {
    WriteContainer("a.txt.qyv", {"../draussen.txt", "a.txt"});
    Start();
    Do(coExecute, {"a.txt.qyv"});
    EXPECT_THAT(Call("xdg-open"), ElementsAre(Decrypted("a.txt")));
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("Verarbeiten der Datei \"../draussen.txt\"")));
    EXPECT_FALSE(QFile::exists(Decrypted("../draussen.txt")));

    WriteContainer("a.txt.qyv", {"a.txt"});
    QByteArray damaged = Read("a.txt.qyv");
    damaged[damaged.indexOf("a.txt") + 6] ^= 1;
    Write("a.txt.qyv", damaged);
    Do(coExecute, {"a.txt.qyv", "", "closeJIX"});
    EXPECT_THAT(Messages.Texts(), SizeIs(2));
    EXPECT_TRUE(Window->isVisible()) << "the file of the first run was started";

    // While a program holds the file, the container is not even looked at.
    QProcess viewer;
    viewer.setStandardInputFile(Decrypted("a.txt"));
    viewer.start("sleep", {"600"});
    ASSERT_TRUE(viewer.waitForStarted());
    Do(coExecute, {"a.txt.qyv"});
    EXPECT_THAT(Call("xdg-open", 2), ElementsAre(Decrypted("a.txt")));
    EXPECT_THAT(Messages.Texts(), SizeIs(2));
    viewer.kill();
    viewer.waitForFinished();
}
