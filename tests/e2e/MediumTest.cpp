#include "project/EditorContext.h"
#include "publishing/release/ReleaseRun.h"
#include "support/FakePrograms.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "support/TestDesktop.h"
#include "support/TestProject.h"

#include <unistd.h>

namespace {

bool Succeeds(const QString& program, const QStringList& arguments) {
    return QProcess::execute(program, arguments) == 0;
}

void Release(const QString& projectFile) {
    TEditorContext context;
    context.Paths.ProgramFile = StagePath("Jix_Edit");
    ASSERT_TRUE(context.Documents.FileLSJix.FileOpen(projectFile));
    TReleaseRun(context, {.cbStartReader = false}, [](const QList<TFinding>& findings) {
        for (const TFinding& finding : findings)
            EXPECT_NE(finding.Kind, fkError) << finding.Text;
    }).Execute();
}

} // namespace

TEST(Medium, RunsItsMenuFromAnUnpackedDiscImageWithoutWritePermission) {
    const TFakePrograms programs;
    const TTempDir elsewhere;
    const QString image = elsewhere / "menu.iso";
    const QString disc = elsewhere / "Meine Scheibe";
    {
        TTestProject project;
        project.Options.eCDName = "Anderes Menü";
        project.Save("Anderes.jix");
        project.Write("Data/LiesMich.txt", "Hallo");
        project.Options.eCDName = "Hauptmenü";
        project.Options.eExeName = "Start";
        project.Options.rbAutoRun = arJixFile;
        project.Options.eAutoRunJixFile = "Menu.jix";
        project.Objects = "object JixO_Knopf: TJixButton Left = 0 Top = 0 Width = 80 Height = 40 "
                          "JixInfo.JixCommand = coExecute JixInfo.JixParam1 = 'DATA\\liesmich.txt' end";
        Release(project.Save());
        ASSERT_TRUE(
            Succeeds("xorriso", {"-report_about", "sorry", "-as", "mkisofs", "-r", "-J", "-o", image, project.Path()}));
    }
    ASSERT_TRUE(
        Succeeds("xorriso", {"-report_about", "sorry", "-osirrox", "on", "-indev", image, "-extract", "/", disc}));
    ASSERT_TRUE(Succeeds("chmod", {"-R", "a-w", disc}));
    const auto allowCleaning = qScopeGuard([&] { Succeeds("chmod", {"-R", "u+w", disc}); });
    const QStringList burnt = elsewhere.Files();
    EXPECT_THAT(burnt, testing::IsSupersetOf({"Meine Scheibe/Autorun.inf", "Meine Scheibe/JixData/German.tra"}));

    TTestDesktop desktop({800, 600});
    // The administrator could write all the same.
    QProcess& player = geteuid() == 0 ? desktop.Start("setpriv", {"--bounding-set=-dac_override", disc + "/Start"}, "/")
                                      : desktop.Start(disc + "/Start", {}, "/");
    const TDesktopWindow menu = desktop.WaitForWindow("Hauptmenü");
    ASSERT_TRUE(Eventually([&] { return desktop.PixelAt(menu, {300, 200}) == Qt::white; }));
    desktop.Click(menu, {20, 20});
    ASSERT_TRUE(Eventually([&] { return !programs.Calls("xdg-open").isEmpty(); }));
    EXPECT_THAT(programs.Calls("xdg-open").first(), ElementsAre(disc + "/Data/LiesMich.txt"));
    desktop.Close(menu);
    EXPECT_EQ(desktop.WaitForExit(player), 0);
    EXPECT_EQ(elsewhere.Files(), burnt);
}
