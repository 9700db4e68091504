#include "foundation/settings/GormPathList.h"

#include "foundation/settings/QivMemIniFile.h"
#include "platform/SpecialFolders.h"
#include "support/Test.h"
#include "toolkit/Exception.h"

#include <QDir>

namespace {

/// A program in a folder of its own, which can be started again and again.
class GormPathList : public testing::Test {
protected:
    TGormPathList Start() const {
        TGormPathList paths;
        paths.ProgramFile = Program / "Tool";
        paths.SubDirDocSettings = "Maker\\Tool";
        return paths;
    }

    TTempDir Program;
    TQivMemIniFile Registry{{}};
    const QString Documents = QDir::homePath() + "/Documents";
};

} // namespace

TEST_F(GormPathList, TranslatesBetweenPathsAndPlaceholders) {
    const TGormPathList paths = Start();
    const QString programs = QDir::homePath() + "/.local/opt";
    const std::pair<QString, QString> both[] = {
        {"%PROGRAM_FILES%\\Tool\\x.exe", programs + "/Tool/x.exe"},
        {"%PROGRAM_FILES%", programs},
        {"%PROFILE%\\.local\\optX", programs + "X"},
        {"%PERSONAL%\\a", Documents + "/a"},
        {"%TEMP%\\JixTemp", TempFolder() + "/JixTemp"},
        {"/elsewhere/%TEMP%", "/elsewhere/%TEMP%"},
        {"%half", "%half"},
    };
    for (const auto& [stored, real] : both) {
        EXPECT_EQ(paths.ReplaceShellName(stored), real);
        EXPECT_EQ(paths.BuildShellName(real), stored);
    }
    EXPECT_EQ(paths.GetDescription("%temp%"), "Temporäre Dateien");
    EXPECT_EQ(paths.GetDescription("%personal%"), "Eigene Dateien");
    EXPECT_EQ(paths.GetDescription("%%"), "");
    EXPECT_EQ(UpperNamePath("c:\\my files\\read me.TXT"), "C:\\My Files\\Read Me.txt");
}

TEST_F(GormPathList, AMissingFolderFallsBackButTheBurnAreaNeverDoes) {
    TGormPathList paths = Start();
    EXPECT_EQ(paths.GetShellPath("%COMMON_ALTSTARTUP%"), SpecialFolderPath(sfStartup));
    EXPECT_EQ(paths.ReplaceShellName("%FOO%\\x"), Program / "x");

    const QString burnArea = paths.ReplaceShellName("%cdburn_area%");
    EXPECT_TRUE(burnArea.startsWith(QDir::homePath()));
    EXPECT_TRUE(QDir(burnArea).exists() && QDir(burnArea).isEmpty());

    paths.SimulateNotFound = false;
    EXPECT_EQ(paths.ReplaceShellName("%FOO%\\x"), "%FOO%\\x");
    EXPECT_EQ(paths.BuildShellName(paths.ReplaceShellName("%BITBUCKET%")), "%BITBUCKET%");
}

TEST_F(GormPathList, WithoutAChoiceTheSettingsAreTheUsers) {
    TGormPathList paths = Start();
    EXPECT_THROW(paths.IniName(), EInvalidOperation);
    paths.LoadFromReg("Software\\Maker\\Tool");
    EXPECT_EQ(paths.IniName(), Documents + "/Maker/Tool/Settings.ini");
    EXPECT_TRUE(paths.PathLocalExists());
    EXPECT_EQ(paths.DictDir(), Documents + "/Maker/SpellChecker");
    EXPECT_EQ(paths.TranslationsDir("Other"), Documents + "/Maker/Other/Translations");
    EXPECT_TRUE(QDir(paths.TranslationsDir()).exists());
    EXPECT_THAT(Program.Files(), IsEmpty());

    const QString own = Program.Write("Tool.ini");
    EXPECT_EQ(paths.IniName(), own);
}

TEST_F(GormPathList, TheMarkerFileHoldsTheChoiceOfTheProgramFolder) {
    TGormPathList first = Start();
    first.LoadFromReg(Registry, false, false);
    first.DirTypeLocalNew = sdProg;
    first.SaveToReg(Registry);
    EXPECT_THAT(Registry.ReadSections(), IsEmpty());
    EXPECT_THAT(Program.Read("UseAppDir.ini"), HasText("[SettingsDir]\r\nDirTypeLocal=2\r\n"));

    Registry.WriteInteger("SettingsDir", "DirTypeLocal", sdSettingsAllUser);
    TGormPathList second = Start();
    second.IniFormat = sifXML;
    second.LoadFromReg(Registry, false, false);
    EXPECT_EQ(second.IniName(), Program / "Settings.xml");

    second.DirTypeLocalNew = sdSettingsCurrentUser;
    second.SaveToReg(Registry);
    EXPECT_THAT(Program.Files(), IsEmpty());
    EXPECT_EQ(Registry.ReadString("SettingsDir", "DirTypeLocal"), "0");
}

TEST_F(GormPathList, APendingChoiceTakesEffectAtTheNextStart) {
    const TTempDir chosen;
    TGormPathList first = Start();
    first.SettingsPerInstance = true;
    first.LoadFromReg(Registry, true, false);
    EXPECT_FALSE(first.NeedRestart());
    first.DirTypeLocalNew = sdUserDefined;
    first.UserDirLocalNew = chosen / "new";
    first.SaveToReg(Registry);
    EXPECT_TRUE(first.NeedRestart());
    EXPECT_EQ(first.GetDirLocal(), Documents + "/Maker/Tool");
    EXPECT_THAT(Registry.ReadSubSections("SettingsDir"), ElementsAre(Program.Path().replace(u'/', u'|')));

    TGormPathList second = Start();
    const TSettingsDirs dirs = second.LoadFromReg(Registry, true, true);
    EXPECT_EQ(dirs.LocalOld, first.GetDirLocal());
    EXPECT_EQ(dirs.LocalNew, chosen / "new");
    EXPECT_TRUE(second.PathLocalChanged());
    EXPECT_FALSE(second.PathGlobalChanged());
    EXPECT_FALSE(QDir(dirs.LocalNew).exists());
}

TEST_F(GormPathList, AProgramOfTheEndUserKeepsEverythingInTheirApplicationData) {
    const QString appData = SpecialFolderPath(sfAppData) + "/Maker/Reader";
    for (const bool useDirsNew : {false, true}) {
        SCOPED_TRACE(useDirsNew);
        TGormPathList paths = Start();
        paths.SubDirDocSettings = "Maker\\Reader";
        paths.UseUserAppData();
        paths.LoadFromReg(Registry, useDirsNew, false);
        EXPECT_EQ(paths.IniName(), appData + "/Settings.ini");
        EXPECT_EQ(paths.GetDirGlobal(), appData);
        EXPECT_EQ(paths.DirTypeGlobal, sdSettingsCurrentUser);
        EXPECT_FALSE(paths.SettingsPerInstance);
    }
    EXPECT_TRUE(QDir(appData).exists());
    EXPECT_FALSE(QDir(Documents + "/Maker/Reader").exists());
    EXPECT_THAT(Program.Files(), IsEmpty());
}
