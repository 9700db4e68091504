#include "platform/Shell.h"

#include "platform/Arguments.h"
#include "support/FakePrograms.h"
#include "support/Test.h"

namespace {

QStringList FirstCall(const TFakePrograms& programs, const QString& name) {
    EXPECT_TRUE(Eventually([&] { return !programs.Calls(name).isEmpty(); }));
    return programs.Calls(name).value(0);
}

QString WriteExecutable(const TTempDir& dir, const QString& name, QByteArrayView content) {
    const QString path = dir.Write(name, content);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(Shell, SplitsArgumentsAsWindowsDoes) {
    const std::pair<QString, QStringList> cases[] = {
        {"  a \tb ", {"a", "b"}},
        {R"(/D="C:\My Files\x" "")", {R"(/D=C:\My Files\x)", ""}},
        {R"(a\"b "c\\" d\\\"e \\srv\x\)", {R"(a"b)", R"(c\)", R"(d\"e)", R"(\\srv\x\)"}},
        {R"("say ""hi"" now" "open end)", {R"(say "hi" now)", "open end"}},
        {"", {}},
    };
    for (const auto& [line, arguments] : cases)
        EXPECT_EQ(SplitArguments(line), arguments) << line;
}

TEST(Shell, StartsAProgramInItsWorkingFolderWithoutAShell) {
    const TFakePrograms programs;
    programs.Add("Bin/Setup");

    EXPECT_EQ(ShellStart({.FileName = "bin\\SETUP",
                          .Arguments = {"a \"b\"\\"},
                          .Params = "/S \"c d\" $HOME;*",
                          .Directory = programs.Path()}),
              seStarted);
    EXPECT_THAT(FirstCall(programs, "Bin/Setup"), ElementsAre("a \"b\"\\", "/S", "c d", "$HOME;*"));
    EXPECT_EQ(programs.LastWorkingFolder("Bin/Setup"), programs.Path());
}

TEST(Shell, HandsDocumentsFoldersAndAddressesToTheDesktop) {
    const TTempDir medium;
    const QString document = WriteExecutable(medium, "-notes.csv", "a;b");
    const std::pair<TShellRequest, QString> cases[] = {
        {{.FileName = "-NOTES.csv", .Directory = medium.Path()}, document},
        {{.Verb = "explore", .FileName = medium.Path()}, medium.Path()},
        {{.FileName = "https://example.org/a\\b?c=d e"}, "https://example.org/a\\b?c=d e"},
        {{.Verb = "open", .FileName = "mailto:a@example.org"}, "mailto:a@example.org"},
        {{.FileName = "www.example.org"}, "http://www.example.org"},
    };
    for (const auto& [request, opened] : cases) {
        const TFakePrograms programs;
        EXPECT_EQ(ShellStart(request), seStarted) << opened;
        EXPECT_THAT(FirstCall(programs, "xdg-open"), ElementsAre(opened));
    }
}

TEST(Shell, TellsOfAnOpenerThatFindsNoProgramSoonAfterTheStart) {
    struct TCase {
        QByteArray Opener;
        bool ContextStays;
        bool Reported;
    };
    const TCase cases[] = {
        {"exit 3", true, true},
        {"exit 3", false, false},
        {"exit 0", true, false},
        // It runs on past the verdict, as a viewer does, and the user closes it later.
        {"sleep 2.5; exit 3", true, false},
    };
    for (const auto& [opener, contextStays, reported] : cases) {
        SCOPED_TRACE(opener.constData());
        const TFakePrograms programs;
        const QString ended = programs / "ended";
        programs.Add("xdg-open", "trap \"touch '" + QFile::encodeName(ended) + "'\" EXIT\n" + opener);
        QList<int> codes;
        auto context = std::make_unique<QObject>();
        EXPECT_EQ(ShellStart({.Verb = "explore", .FileName = programs.Path()},
                             {context.get(), [&](int code) { codes << code; }}),
                  seStarted);
        if (!contextStays)
            context.reset();
        ASSERT_TRUE(Eventually([&] { return QFile::exists(ended); }));
        EXPECT_EQ(Eventually([&] { return !codes.isEmpty(); }, 500), reported);
        EXPECT_EQ(codes, reported ? QList{int(seNoAssociation)} : QList<int>());
    }
}

TEST(Shell, TheOpenersWatcherHoldsNoneOfTheProgramsFiles) {
    // Such as the instance lock: held by the watcher, it would make a player that has ended look as if it still ran.
    const TFakePrograms programs;
    QFile held(programs.Write("held.lock"));
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    const QString listing = programs / "watcher.txt";
    programs.Add("xdg-open", "ls -l /proc/$PPID/fd > '" + QFile::encodeName(listing) + "'");
    const QObject context;
    EXPECT_EQ(ShellStart({.Verb = "explore", .FileName = programs.Path()}, {&context, [](int) {}}), seStarted);
    ASSERT_TRUE(Eventually([&] { return QFileInfo(listing).size() > 0; }));
    EXPECT_THAT(QString(programs.Read("watcher.txt")), testing::Not(HasText("held.lock")));
}

TEST(Shell, TellsWhyNothingStarted) {
    const TFakePrograms programs;
    const std::pair<QString, int> cases[] = {
        {programs / "missing.txt", seFileNotFound},
        {"D:\\missing.txt", seFileNotFound},
        {"", seFileNotFound},
        {programs.Write("manual.pdf", "%PDF-1.4"), seNoAssociation},
        {programs.Write("locked", "\177ELF"), seAccessDenied},
        {WriteExecutable(programs, "broken", "\177ELF"), seBadFormat},
    };
    for (const auto& [file, code] : cases) {
        EXPECT_EQ(ShellStart({.FileName = file}), code) << file;
        EXPECT_EQ(TShellProcess().Start({.FileName = file}), code) << file;
    }
    EXPECT_EQ(FindExecutable(programs / "manual.pdf"), "");
    EXPECT_NE(FindExecutable(programs.Write("readme.txt", "Hallo")), "");
}

TEST(Shell, PrintsThroughTheSpoolerAndNoticesItsRefusal) {
    const TFakePrograms programs;
    const TShellRequest request{.Verb = "print", .FileName = programs.Write("a.txt")};
    EXPECT_EQ(ShellStart(request), seStarted);
    EXPECT_THAT(programs.Calls("lp"), ElementsAre(ElementsAre(request.FileName)));

    programs.Add("lp", "exit 1");
    EXPECT_EQ(ShellStart(request), seNoAssociation);
}
