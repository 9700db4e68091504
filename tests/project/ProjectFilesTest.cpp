#include "project/ProjectFiles.h"

#include "foundation/text/Params.h"
#include "menu/model/ProjectReader.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixPanel.h"
#include "project/Languages.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "toolkit/zip/ZipReader.h"
#include "toolkit/zip/ZipWriter.h"

#include <QLineEdit>
#include <QScopeGuard>

namespace {

using TMembers = std::vector<std::pair<QString, QByteArray>>;

TMembers MembersOf(const QString& archive) {
    TZipReader reader(archive);
    TMembers members;
    for (const TZipMember& member : reader.Members())
        members.emplace_back(member.Name, reader.Read(member.Name));
    return members;
}

class ProjectFiles : public testing::Test {
protected:
    void SetUp() override {
        NewProject(Project, File, Settings, {.eCDInfo1 = "Ich"});
        auto* label = new TJixLabel(Project.Design.pEdMain());
        label->SetOwner(Project.Design.pEdWindow());
        label->SetName(GetUniqueName(*Project.Design.pEdWindow(), "Text7"));
        label->SetDesigning(true);
    }

    /// A copy of `archive` with a text replaced in one member.
    QString Changed(const QString& archive, const QString& name, const QByteArray& before, const QByteArray& after) {
        TZipWriter writer;
        for (auto [member, content] : MembersOf(archive))
            writer.AddBytes(member, member == name ? content.replace(before, after) : content);
        writer.Write(Dir / "changed");
        return Dir / "changed";
    }

    TTempDir Dir;
    QString File = Dir / "Menü.jix";
    QString Settings = Dir / "Settings.ini";
    TProject Project;
};

} // namespace

TEST_F(ProjectFiles, ANewProjectStartsWithTheDefaults) {
    EXPECT_TRUE(Project.IsOpen());
    EXPECT_EQ(Project.Fields.Count(), 14);
    EXPECT_EQ(Project.TreeIcons.Count(), 25);
    EXPECT_EQ(Project.Tree.EntryCount(), 1);
    EXPECT_EQ(Project.Options().eCDInfo1, "Ich");
    EXPECT_EQ(Project.LngFiles.Count(), 144);
    EXPECT_EQ(Project.LngFiles.Values().count(""), 124);
    EXPECT_EQ(Project.Design.pEdWindow()->size(), QSize(550, 400));
    EXPECT_EQ(Project.Design.Objects().value(0)->Name(), "JixO_Text1");
}

TEST_F(ProjectFiles, OpeningAndSavingChangesNothing) {
    Project.ProjectSettings.WriteString("Fremd", "bleibt");
    Project.SetPassword(pwStart, "geheim");
    SaveProject(Project, File, Settings);
    const TMembers saved = MembersOf(File);

    OpenProject(Project, File, Settings);
    EXPECT_TRUE(Project.MustCheckProject);
    SaveProject(Project, File, Settings);
    EXPECT_TRUE(MembersOf(File) == saved);
    EXPECT_THAT(Dir.Files(), ElementsAre("Menü.jix", "Settings.ini"));
}

TEST_F(ProjectFiles, PasswordsGuardTheProjectAndDoNotOutliveIt) {
    SaveProject(Project, Dir / "offen.jix", Settings);
    Project.OpenPassword = "Schlüssel";
    Project.SetPassword(pwEdit, "anders");
    SaveProject(Project, File, Settings);

    Params() = {"Pass=Schlüssel"};
    const auto restore = qScopeGuard([] { Params().clear(); });
    OnNextDialog([](QDialog& prompt) { prompt.reject(); });
    EXPECT_THROW(OpenProject(Project, File, Settings), EInvalidPassword);
    EXPECT_FALSE(Project.IsOpen());

    OnNextDialog([](QDialog& prompt) {
        prompt.findChild<QLineEdit*>()->setText("anders");
        prompt.accept();
    });
    OpenProject(Project, File, Settings);
    EXPECT_EQ(Project.OpenPassword, "Schlüssel");
    OpenProject(Project, Dir / "offen.jix", Settings);
    EXPECT_EQ(Project.OpenPassword, "");
}

TEST_F(ProjectFiles, ARefusedFileLeavesNothingHalfLoaded) {
    Project.SetPassword(pwStart, "geheim");
    SaveProject(Project, File, Settings);
    const struct {
        const char *Member, *Before, *After;
    } damages[] = {
        {"Main.xml", "VantreloLumid", "Fremd"},   {"Main.xml", "<Version>7", "<Version>6"},
        {"Main.xml", "<Version>4", "<Version>3"}, {"Main.xml", "<eSP2>", "<eSP2>AAAA"},
        {"GuiBin.dat", "TJixLabel", "TJixLabex"}, {"GuiBin.dat", "fillEdMain", "fillEdMaix"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.After);
        EXPECT_THROW(OpenProject(Project, Changed(File, damage.Member, damage.Before, damage.After), Settings),
                     Exception);
        EXPECT_FALSE(Project.IsOpen());
        EXPECT_EQ(Project.Tree.First(), nullptr);
        EXPECT_EQ(Project.Folder.ProjectRoot(), "");
    }
    EXPECT_THROW(OpenProject(Project, Changed(File, "Main.xml", "<Version>7", "<Version>8"), Settings), EFileTooNew);

    // A design file and an archive without the project's member are no projects either.
    NewProject(Project, File, Settings, {});
    SaveDesign(Project, Dir / "Design.jxd");
    TZipWriter other;
    other.AddBytes("Other.xml", "<VantreloLumid/>");
    other.Write(Dir / "Fremd.jix");
    for (const QString& file : {Dir / "Design.jxd", Dir / "Fremd.jix"}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(OpenProject(Project, file, Settings), EReadError);
        EXPECT_FALSE(Project.IsOpen());
        EXPECT_EQ(Project.Folder.ProjectRoot(), "");
    }
}

TEST_F(ProjectFiles, ADamagedDesignFileDoesNotCostTheDesign) {
    const QString design = Dir / "Design.jxd";
    Project.Design.Options.Name = "Gespeichert";
    SaveDesign(Project, design);
    Project.Design.Options.Name = "Offen";
    const TJixPanel* window = Project.Design.pEdWindow();

    EXPECT_THROW(OpenDesign(Project, Changed(design, "GuiBin.dat", "TJixLabel", "TJixLabex")), Exception);
    EXPECT_EQ(Project.Design.pEdWindow(), window);
    EXPECT_EQ(Project.Design.Options.Name, "Offen");

    OpenDesign(Project, design);
    EXPECT_EQ(Project.Design.Options.Name, "Gespeichert");
    EXPECT_THAT(Project.Design.Objects(), SizeIs(1));
}

TEST_F(ProjectFiles, AFailedSaveLeavesNoFileBehind) {
    Dir.Write("Ordner.jix/inhalt");
    EXPECT_THROW(SaveProject(Project, Dir / "Ordner.jix", Settings), Exception);
    EXPECT_THROW(SaveProject(Project, Dir / "fehlt/x.jix", Settings), Exception);
    EXPECT_THAT(Dir.Files(), ElementsAre("Ordner.jix/inhalt"));
    EXPECT_EQ(Project.FileName(), File);
}

TEST_F(ProjectFiles, TheAuthorsOwnLanguagesReplaceOurs) {
    TStringStrList own;
    own.Add("040c", "French.tra");
    own.Add("0407", "");
    LanguageIniSaveToFile(Settings, own);

    NewProject(Project, File, Settings, {});
    EXPECT_EQ(Project.LngFiles.GetValue("040c"), "French.tra");
    EXPECT_EQ(Project.LngFiles.Values().count(""), 143);
}

// The example is packed by our own tools, which leave out what a new object has; once the editor has written it, it
// stays as it is.
TEST_F(ProjectFiles, TheExampleStaysAsItIsOnceSaved) {
    OpenProject(Project, StagePath("Beispiele/Sternwarte/Sternwarte.jix"), Settings);
    SaveProject(Project, File, Settings);
    const TMembers saved = MembersOf(File);
    for (int round = 0; round < 2; ++round) {
        OpenProject(Project, File, Settings);
        SaveProject(Project, File, Settings);
        EXPECT_TRUE(MembersOf(File) == saved);
    }
}
