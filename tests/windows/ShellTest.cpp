#include "platform/Shell.h"

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "windows/Probe.h"

namespace {

/// Has the shell run `program` with the verb and the file, for as long as it lives.
class TAssociation {
public:
    explicit TAssociation(const QString& program) {
        FClasses.SubKey(".lumidtest").Write({}, QString("LumidTest"));
        FClasses.SubKey("LumidTest").Write("URL Protocol", QString());
        for (const QString verb : {"open", "print"}) {
            FClasses.SubKey("LumidTest\\shell\\" + verb + "\\command")
                .Write({}, '"' + ToNativePath(program) + "\" " + verb + " \"%1\"");
        }
    }
    ~TAssociation() {
        FClasses.SubKey(".lumidtest").Delete();
        FClasses.SubKey("LumidTest").Delete();
    }

private:
    TRegistryKey FClasses{rrLocalMachine, "Software\\Classes"};
};

} // namespace

TEST(Shell, HandsArgumentsOverAsTheyAreAndWaitsForTheExitCode) {
    const TProbe probe;
    const QString folder = QFileInfo(probe.Write("Mein Ordner/x")).path();
    TShellProcess process;
    ASSERT_EQ(process.Start({.FileName = "../Prüf Programm.exe",
                             .Arguments = {"root=C:\\Mein Menü\\", "", "a&b"},
                             .Params = R"(file="D:\a b\" Ω)",
                             .Directory = folder}),
              seStarted);
    EXPECT_THAT(probe.Report(), ElementsAre(folder, "root=C:\\Mein Menü\\", "", "a&b", "file=D:\\a b\\", "Ω"));
    ASSERT_TRUE(Eventually([&] { return !process.IsRunning(); }));
    EXPECT_EQ(process.ExitCode(), 5);
}

TEST(Shell, OpensAndPrintsDocumentsWithTheirProgram) {
    const TProbe probe;
    const TAssociation association(probe.Program);
    const QString document = probe.Write("Größe 1.lumidtest");
    EXPECT_EQ(FindExecutable(document), ToNativePath(probe.Program));

    for (const auto& [verb, expected] : {std::pair("", "open"), std::pair("print", "print")}) {
        EXPECT_EQ(ShellStart({.Verb = verb, .FileName = document}), seStarted);
        EXPECT_THAT(probe.Report().mid(1), ElementsAre(expected, ToNativePath(document)));
    }
    EXPECT_EQ(ShellStart({.FileName = "lumidtest://host/a/b"}), seStarted);
    EXPECT_THAT(probe.Report().mid(1), ElementsAre("open", "lumidtest://host/a/b"));
}

TEST(Shell, TellsWhyNothingWasStarted) {
    const TTempDir folder;
    const QString unknown = folder.Write("a.unknowntype");
    EXPECT_EQ(ShellStart({.FileName = folder / "fehlt.exe"}), seFileNotFound);
    EXPECT_EQ(ShellStart({.Directory = folder.Path()}), seFileNotFound);
    EXPECT_EQ(ShellStart({.Verb = "open", .FileName = unknown}), seNoAssociation);
    EXPECT_EQ(FindExecutable(unknown), "");
}
