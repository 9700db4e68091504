#include "foundation/files/Execute.h"

#include "foundation/tables/StringStrList.h"
#include "support/FakePrograms.h"
#include "support/Test.h"

#include <QTimer>

TEST(Execute, ErrorTextsComeFromTheTranslationOrElseInGerman) {
    TStringStrList english;
    english.Add("SE_ERR_2", "Not found 100%");
    english.Add("SE_ERR_5", "");
    english.Add("SE_ERR_DEF", "Error %d");
    const std::pair<int, QString> cases[] = {
        {2, "Not found 100%\r\na.abc"},
        {5, ""},
        {17, "Error 17\r\na.abc"},
        {31, "Es wurde kein Programm gefunden, das Dateien des Typs \".abc\" ausführen kann.\r\na.abc"},
        {33, ""},
        {ExitFailureCode, ""},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(ShellExecuteErrorText(code, "a.abc", &english), text) << code;
    EXPECT_EQ(ShellExecuteErrorText(4, "a"), "Fehler 4: Datei konnte nicht ausgeführt werden.\r\na");
    EXPECT_THAT(ShellExecuteErrorText(31, "mailto:a@b.de?subject=c.d"), HasText("des Typs \"mailto:\" ausführen"));
}

TEST(Execute, AFailedStartIsReportedAlikeWithAndWithoutWaiting) {
    const TTempDir dir;
    for (const bool wait : {false, true}) {
        const TScriptedMessages messages;
        const TShellRequest request{.FileName = "setup", .Directory = dir.Path()};
        EXPECT_EQ(ExecuteFileEx(request, {.Wait = wait}, false), seFileNotFound);
        EXPECT_FALSE(ExecuteFile(request, {.ErrorMsg = "Schade.", .Wait = wait}));
        EXPECT_THAT(messages.Texts(), ElementsAre("Die Datei wurde nicht gefunden.\r\nsetup\r\nSchade."));
    }
}

TEST(Execute, AnExitCodeOtherThanZeroShowsOnlyTheCallersText) {
    const TFakePrograms programs;
    const QString program = programs.Add("encoder", "exit 1");
    const TScriptedMessages messages;
    EXPECT_EQ(ExecuteFileEx({.FileName = program}, {.Wait = true}, true), ExitFailureCode);
    EXPECT_FALSE(ExecuteInFolder(programs.Path(), "encoder", "-x", {.ErrorMsg = "Schade.", .Wait = true}));
    EXPECT_THAT(messages.Texts(), ElementsAre("Schade."));
}

TEST(Execute, HandlesEventsWhileItWaits) {
    const TFakePrograms programs;
    const QString program = programs.Add("bin/intro", "until [ -e go ]; do sleep 0.01; done");
    QTimer::singleShot(0, [&] { programs.Write("bin/go"); });
    EXPECT_TRUE(ExecuteInOwnFolder(program, {}, {.Wait = true}));
}

TEST(Execute, AnOpenerThatGivesUpIsReportedAsAFailedStart) {
    const TFakePrograms programs;
    programs.Add("xdg-open", "exit 3");
    const QString document = programs.Write("notes.txt", "Hallo");
    const TScriptedMessages messages;
    EXPECT_TRUE(OpenDocument(document, "Schade."));
    ASSERT_TRUE(Eventually([&] { return !messages.Shown.isEmpty(); }));
    EXPECT_THAT(messages.Texts(),
                ElementsAre("Es wurde kein Programm gefunden, das Dateien des Typs \".txt\" ausführen kann.\r\n" +
                            document + "\r\nSchade."));

    QList<int> codes;
    EXPECT_EQ(
        ExecuteFileEx({.FileName = document}, {.LateFailure = {.Report = [&](int code) { codes << code; }}}, true),
        seStarted);
    ASSERT_TRUE(Eventually([&] { return !codes.isEmpty(); }));
    EXPECT_THAT(codes, ElementsAre(seNoAssociation));
    EXPECT_THAT(messages.Shown, SizeIs(1));
}
