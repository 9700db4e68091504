#include "foundation/files/EntryChecks.h"

#include "support/Test.h"

#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>

TEST(EntryChecks, NameWhatIsWrongWithAFolder) {
    // A folder "C:" in the current one stands for the drive, and "/proc/self" for a server's share.
    const TTempDir dir;
    QDir(dir.Path()).mkdir("C:");
    const auto restore = qScopeGuard([old = QDir::currentPath()] { QDir::setCurrent(old); });
    QDir::setCurrent(dir.Path());

    const TFolderTexts texts{.NoPath = "empty", .NoDrive = "drive", .IllegalCharInPath = "%2:d %3:s"};
    const std::tuple<TPathStyle, QString, QString> cases[] = {
        {pathWindows, R"(C:\Data\Sub\)", ""},
        {pathWindows, R"(\\proc\self\x)", ""},
        {pathWindows, "", "empty"},
        {pathWindows, R"(C:\Data\\Sub)", "9 \\"},
        {pathWindows, R"(\\proc\self\\x)", "13 \\"},
        {pathWindows, R"(C:\a:b)", "5 :"},
        {pathWindows, R"(C:\a/b)", "5 /"},
        {pathWindows, R"(Data\Sub)", "drive"},
        {pathWindows, R"(Q:\x)", "drive"},
        {pathPosix, "/home/a b\\c/", ""},
        {pathPosix, "/home//a", "7 /"},
        {pathPosix, "/a?b", "3 ?"},
        {pathPosix, "/a#", "3 #"},
        {pathPosix, "home/a", "drive"},
    };
    for (const auto& [style, folder, complaint] : cases) {
        const TCheckResult result = CheckFolderText(folder, "Ziel", "#", texts, style);
        EXPECT_EQ(result.ErrorMsg, complaint) << folder;
        EXPECT_EQ(result.Valid, complaint.isEmpty()) << folder;
    }
}

TEST(EntryChecks, NameWhatIsWrongWithAFileName) {
    EXPECT_EQ(CheckFileNameText("a?b", "Name").ErrorMsg,
              "Der unter \"Name\" angegebene Dateiname \"a?b\" enthält an Position 2 das ungültige Zeichen \"?\".");
    for (const auto name : {"", "a/b", "a\\b", "a:b", "a\tb"})
        EXPECT_FALSE(CheckFileNameText(name, "Name")) << name;
    EXPECT_TRUE(CheckFilePathText("/tmp/a?b", "Name"));
    EXPECT_THAT(CheckFilePathText("/tmp/", "Name").ErrorMsg, HasText("einen Dateinamen"));
    EXPECT_THAT(CheckFilePathText("a.txt", "Name").ErrorMsg, HasText("einen Ordner"));
}

TEST(EntryChecks, OfferToCreateAMissingFolder) {
    const TTempDir dir;
    const TScriptedMessages messages({mrNo, mrYes});
    EXPECT_FALSE(CheckFolderName(dir / "a/b", "Ziel", "Dann nicht.", true));
    EXPECT_FALSE(QFileInfo::exists(dir / "a"));
    EXPECT_TRUE(CheckFileFolderAndName(dir / "a/b/c.qyv", "Ziel", {}, true));
    EXPECT_TRUE(QFileInfo(dir / "a/b").isDir());
    EXPECT_FALSE(CheckFolderName(dir.Write("file") + "/sub", "Ziel", {}, false));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Soll er erstellt werden?"), "Dann nicht.",
                                              HasText("Soll er erstellt werden?"), HasText("aus unbekanntem Grund")));
}

TEST(EntryChecks, TakeOverOnlyAValidPasswordTypedTwice) {
    const std::tuple<QString, QString, QString, TMsgDlgType> cases[] = {{"5€", "5€", "old", mtError},
                                                                        {"a", "A", "old", mtWarning},
                                                                        {"ä", "ä", "ä", mtInformation},
                                                                        {"", "", "", mtInformation}};
    for (const auto& [typed, repeated, result, box] : cases) {
        const TScriptedMessages messages;
        QLineEdit password("old");
        QWidget hint;
        ChangePasswordFromEdits(password, QLineEdit(typed), QLineEdit(repeated), hint);
        EXPECT_EQ(password.text(), result);
        EXPECT_EQ(hint.isVisible(), result.isEmpty());
        EXPECT_EQ(messages.Shown.value(0).Type, box);
    }
}

TEST(EntryChecks, MarkAFieldOnlyWhileItIsInvalid) {
    QLineEdit edit;
    const QColor normal = edit.palette().base().color();
    MarkInvalidControl(edit, false);
    EXPECT_EQ(edit.palette().base().color(), QColor(255, 102, 102));
    MarkInvalidControl(edit, false, false);
    EXPECT_EQ(edit.palette().base().color(), normal);
}
