#include "foundation/files/FileOperations.h"

#include "platform/FileSystem.h"
#include "support/Test.h"

#include <QDir>

TEST(ShellCopy, CopiesTreesWithTimesExecuteRightsAndLinks) {
    const TTempDir medium, target;
    const QByteArray large(3'000'000, 'x');
    const QDateTime written(QDate(2020, 5, 17), QTime(12, 0));
    QFile program(medium.Write("Tools/.bin/run", large));
    ASSERT_TRUE(program.open(QIODevice::Append) && program.setFileTime(written, QFile::FileModificationTime));
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QDir(medium.Path()).mkpath("Tools/empty");
    QFile::link("..", medium / "Tools/up");

    ASSERT_TRUE(ShellCopy({medium / "TOOLS\\", medium.Write("a.txt", "a")}, target / "new\\sub"));

    const QFileInfo copy(target / "new/sub/Tools/.bin/run");
    EXPECT_TRUE(target.Read("new/sub/Tools/.bin/run") == large);
    EXPECT_EQ(copy.lastModified(), written);
    EXPECT_TRUE(copy.permission(QFile::ExeOwner | QFile::WriteOwner));
    EXPECT_TRUE(QFileInfo(target / "new/sub/Tools/empty").isDir());
    EXPECT_EQ(QFile::symLinkTarget(target / "new/sub/Tools/up"), target / "new/sub");
    EXPECT_EQ(target.Read("new/sub/a.txt"), "a");
}

TEST(ShellCopy, AsksBeforeOverwritingAFileOfAnySpelling) {
    const struct {
        QList<TModalResult> Answers;
        QByteArray Contents;
        bool Result;
    } cases[] = {
        {{mrYes, mrNo, mrYes}, "+-+", true},
        {{mrNo, mrYesToAll}, "-++", true},
        {{mrNoToAll}, "---", true},
        {{mrYes, mrCancel}, "+--", false},
    };
    for (const auto& [answers, contents, result] : cases) {
        const TTempDir medium, target;
        for (const QString name : {"d/a", "d/b", "d/c"}) {
            medium.Write(name, "+");
            target.Write(name.toUpper(), "-");
        }
        const TScriptedMessages messages(answers);
        EXPECT_EQ(ShellCopy({medium / "d"}, target.Path()), result);
        EXPECT_THAT(target.Files(), ElementsAre("D/A", "D/B", "D/C"));
        EXPECT_EQ(target.Read("D/A") + target.Read("D/B") + target.Read("D/C"), contents);
        EXPECT_EQ(messages.Shown.size(), answers.size());
    }
}

TEST(ShellCopy, ReportsWhatItCannotDoAndHarmsNothing) {
    const TTempDir dir, outside;
    dir.Write("a/file", "content");
    dir.Write("blocked/a");
    QDir(dir.Path()).mkpath("linked");
    QFile::link(outside.Path(), dir / "linked/a");
    const std::array<QString, 3> cases[] = {
        {"a", "A/sub", "in sich selbst"}, {"a/file", "a", "in sich selbst"}, {"missing", "b", "nicht nach"},
        {"a", "blocked", "nicht nach"},   {"a", "linked", "nicht nach"},
    };
    for (const auto& [source, folder, complaint] : cases) {
        const TScriptedMessages messages;
        EXPECT_FALSE(ShellCopy({dir / source}, dir / folder, {.NoConfirmation = true}));
        EXPECT_THAT(messages.Texts(), ElementsAre(HasText(complaint)));
    }
    EXPECT_FALSE(ShellCopyAs(dir / "missing", dir / "b", {.NoErrorUI = true}));
    EXPECT_EQ(dir.Read("a/file"), "content");
    EXPECT_THAT(outside.Files(), IsEmpty());
}

TEST(ShellCopy, LeavesNoPartOfAStoppedFile) {
    const TTempDir dir;
    const QString source = dir.Write("source", QByteArray(3'000'000, 'x'));
    EXPECT_EQ(CopyToNewFile(source, dir / "target", [](qint64) { return false; }), QString());
    EXPECT_THAT(dir.Files(), ElementsAre("source"));
}

TEST(ShellDelete, RemovesLinksWithoutEnteringThem) {
    const TTempDir dir, outside;
    outside.Write("keep");
    dir.Write("tree/sub/.hidden");
    QDir(dir.Path()).mkpath("tree/..\\");
    dir.Write("neighbour");
    QFile::link(outside.Path(), dir / "tree/link");
    QFile::link(outside.Path(), dir / "link");

    for (const auto folder : {"TREE\\", "link/", "missing"})
        EXPECT_TRUE(DeleteFolderShell(dir / folder, {.Silent = true, .NoConfirmation = true})) << folder;
    EXPECT_THAT(QDir(dir.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("neighbour"));
    EXPECT_THAT(outside.Files(), ElementsAre("keep"));
}

TEST(ShellDelete, AsksFirstAndCanUseTheRecycleBin) {
    const TTempDir dir;
    const QString file = dir.Write("a.txt");
    const TScriptedMessages messages({mrNo, mrYes});
    EXPECT_FALSE(ShellDelete({file}));
    EXPECT_TRUE(QFile::exists(file));

    EXPECT_TRUE(ShellDelete({file}, {.AllowUndo = true}));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/a.txt"));
}
