#include "publishing/release/ReleaseFolder.h"

#include "ReleaseFixture.h"
#include "project/Languages.h"
#include "support/FileSizeLimit.h"

namespace {

class ReleaseFolder : public TReleaseFixture {
protected:
    ReleaseFolder() {
        for (const char* name : {"Spinlaunch", "Spinlaunch.exe", "LumidWeb.so", "JixData/mpeg.dll", "JixData/Alt.tra"})
            Reader.Write(name, name);
        Translations.Write("German.tra", "de");
        Translations.Write("Ohne.TRA");
        Translations.Write("Notiz.txt");
        Project.LngFiles = {{"0407", "German.tra"}, {"0409", ""}};
    }

    TPlayerResult Release() {
        Open();
        Findings = {};
        const TPlayerResult result = CreatePlayer(Context.Project, Reader.Path(), Findings);
        CreateMediumFiles(Context.Project, Translations.Path(), Findings);
        return result;
    }

    const TTempDir Reader;
    const TTempDir Translations;
    TFindings Findings;
};

} // namespace

TEST_F(ReleaseFolder, HoldsBothPlayersAndWhatTheyRead) {
    Write("Alt.exe");
    Write("Start.2.exe", "old");
    Write("AUTORUN.INF", "[Autorun]\r\nlabel=x\r\n[Content]\r\nMusicFiles=0\r\n");
    Options.eExeName = "Start.2";
    Options.rbAutoRun = arJixFile;
    Options.eAutoRunJixFile = "Menüs\\B.jix";
    Options.eAutoRunIco = "cd.ico";
    Options.lvAutorunCmd = {{"Öffnen", "lies.exe /a"}};
    EXPECT_EQ(Release(), prCreated);

    EXPECT_EQ(Findings.CntError() + Findings.CntWarning(), 0);
    EXPECT_THAT(Files(),
                testing::UnorderedElementsAre("Alt.exe", "AUTORUN.INF", "Menu.jix", "Start.2", "Start.2.exe",
                                              "LumidWeb.so", "JixData/mpeg.dll", "JixData/Config.ini",
                                              "JixData/Language.ini", "JixData/German.tra", "JixData/Ohne.TRA"));
    EXPECT_EQ(Read("Start.2.exe"), "Spinlaunch.exe");
    const QString autorun = QString::fromLatin1(Read("AUTORUN.INF"));
    EXPECT_THAT(autorun,
                HasText("[Autorun]\r\nicon=cd.ico\r\nopen=Start.2.exe\r\nshell\\Öffnen\\command=lies.exe /a\r\n"));
    EXPECT_THAT(autorun, testing::AllOf(HasText("MusicFiles=0"), testing::Not(HasText("label"))));
    EXPECT_THAT(QString::fromLatin1(Read("JixData/Config.ini")), HasText("[Options]\r\nStartFile=Menüs\\B.jix"));
    EXPECT_EQ(LanguageIniLoadFromFile(*this / "JixData/Language.ini"), (TStringStrList{{"0407", "German.tra"}}));
}

TEST_F(ReleaseFolder, DeletesUnneededAutorunFilesUnlessAnotherProjectSetsThem) {
    for (const char* name : {"Autorun.inf", "JixData/Config.ini", "JixData/Language.ini", "JixData/Alt.tra"})
        Write(name, "theirs");
    Options.eExeName = "SPINLAUNCH";
    Options.rbAutoRun = arOff;
    Options.cbAutoRunSettingsFromMain = true;
    Project.ProjectSettings.WriteBool(DontLangLinkKey, true);
    Release();
    for (const char* name : {"Autorun.inf", "JixData/Config.ini", "JixData/Language.ini", "JixData/Alt.tra"})
        EXPECT_EQ(Read(name), "theirs") << name;

    Options.cbAutoRunSettingsFromMain = false;
    Release();
    EXPECT_THAT(Files(), testing::UnorderedElementsAre("Menu.jix", "Spinlaunch", "Spinlaunch.exe", "LumidWeb.so",
                                                       "JixData/mpeg.dll", "JixData/Language.ini", "JixData/Alt.tra"));
}

TEST_F(ReleaseFolder, RefusesAProgramNameThatCouldDoHarm) {
    Options.cbAutoRunSettingsFromMain = true;
    Project.ProjectSettings.WriteBool(DontLangLinkKey, true);
    for (const char* name : {"", "..\\x", "a/b", "C:x", "x.", "..", "menu.JIX", "LumidWeb.so"}) {
        SCOPED_TRACE(name);
        Options.eExeName = name;
        EXPECT_EQ(Release(), prNameRefused);
        EXPECT_EQ(Findings.CntError(), 1);
        EXPECT_THAT(Files(), ElementsAre("Menu.jix"));
    }
}

TEST_F(ReleaseFolder, AFailedCopyCostsNeitherAFolderNorTheEarlierPlayer) {
    Write("Start/Bild.png");
    Write("Start.exe", "old");
    QFile::remove(Reader / "Spinlaunch.exe");
    QFile::link("nowhere", Reader / "Spinlaunch.exe");
    Options.eExeName = "Start";
    EXPECT_EQ(Release(), prCopyFailed);
    EXPECT_THAT(TextsOf(Findings, fkError), ElementsAre(PlayerCopyError));
    EXPECT_EQ(Read("Start.exe"), "old");
    EXPECT_THAT(Files(), testing::IsSupersetOf({"Start/Bild.png", "Autorun.inf"}));
}

TEST_F(ReleaseFolder, APlayerThatDoesNotFitKeepsTheEarlierOne) {
    Reader.Write("Spinlaunch", QByteArray(200'000, 'p'));
    Write("Start", "old");
    Options.eExeName = "Start";
    Open();
    {
        const TFileSizeLimit disk(100'000);
        EXPECT_EQ(CreatePlayer(Context.Project, Reader.Path(), Findings), prCopyFailed);
    }
    EXPECT_THAT(TextsOf(Findings, fkError), ElementsAre(PlayerCopyError));
    EXPECT_EQ(Read("Start"), "old");
    EXPECT_THAT(Files(), testing::Not(Contains(HasText(".tmp"))));
}

TEST_F(ReleaseFolder, ReportsEveryFileThatItCouldNotWrite) {
    Write("JixData");
    Write("Autorun.inf/in the way");
    Write("a.ico", "no icon");
    Options.eIcon = "a.ico";
    Options.rbAutoRun = arJixFile;
    Release();
    EXPECT_THAT(TextsOf(Findings, fkError),
                ElementsAre(PlayerCopyError, HasText("Icon konnte nicht geändert werden: "), HasText("Autorun.inf"),
                            HasText("Config.ini"), HasText("Language.ini"),
                            "Die Sprachdateien konnten nicht kopiert werden."));
}

TEST_F(ReleaseFolder, WarnsWhenAutorunNamesAPlayerThatIsNotThere) {
    QFile::remove(Reader / "Spinlaunch.exe");
    Write("a.ico");
    Options.eIcon = "a.ico";
    Release();
    EXPECT_EQ(Findings.CntError(), 0);
    EXPECT_THAT(TextsOf(Findings, fkWarning), ElementsAre(HasText("\"Spinlaunch.exe\"")));
}
