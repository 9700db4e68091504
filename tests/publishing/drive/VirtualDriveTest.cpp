#include "publishing/drive/VirtualDrive.h"

#include "platform/Drives.h"
#include "project/EditorContext.h"
#include "publishing/drive/VirtDriveDlg.h"
#include "support/FakePrograms.h"
#include "support/Test.h"
#include "support/Widgets.h"
#include "toolkit/io/Files.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {

class VirtualDrive : public testing::Test, public TTempDir {
protected:
    VirtualDrive() {
        QObject::connect(&*Drive, &TVirtualDrive::OnChanged,
                         [this](QChar letter) { Shown += letter.isNull() ? u'-' : letter; });
    }

    TEditorContext Context;
    TProjectFolder& Folder = Context.Project.Folder;
    std::optional<TVirtualDrive> Drive{std::in_place, Folder, Context.ProgramOptions};
    QString Shown;
};

class VirtDriveDlg : public VirtualDrive {
protected:
    /// The letter in the field afterwards.
    QString Click(const QString& button, const QString& letter) {
        Field.setText(letter);
        Named<QAbstractButton>(Dialog, button).click();
        return Field.text();
    }

    TScriptedMessages Messages;
    TVirtDriveDlg Dialog{Context, *Drive};
    QLineEdit& Field = Named<QLineEdit>(Dialog);
};

} // namespace

TEST_F(VirtualDrive, FollowsTheProjectFolderAndEndsWithTheEditor) {
    Folder.SetProjectRoot(Write("Null/Menu.jix"));
    EXPECT_EQ(GetDriveLetters(), "C");

    Context.ProgramOptions.cbVirtLwAutoCreate = true;
    Folder.SetProjectRoot(Write("Eins/Eins.jix"));
    EXPECT_EQ(Folder.GetRelativPath(DriveRoot(u'D') + "Data/a.png"), "Data\\a.png");
    Folder.SetProjectRoot(Write("Zwei/Zwei.jix"));
    EXPECT_TRUE(FileExists(Folder.VirtualDriveRoot + "Zwei.jix"));
    Folder.SetProjectRoot({});
    EXPECT_EQ(GetDriveLetters(), "C");
    EXPECT_EQ(Folder.VirtualDriveRoot, "");

    Folder.SetProjectRoot(*this / "Eins/Eins.jix");
    Drive.reset();
    EXPECT_EQ(GetDriveLetters(), "C");
    EXPECT_EQ(Shown, "D-D");
    EXPECT_THAT(Files(), SizeIs(3));
}

TEST_F(VirtualDrive, KeepsNoLetterWithoutAMapping) {
    const QString link = DriveRoot(u'D').chopped(1);
    ASSERT_TRUE(ForceDirectories(link));
    Context.ProgramOptions.cbVirtLwAutoCreate = true;
    Folder.SetProjectRoot(Write("Menu.jix"));
    EXPECT_TRUE(Drive->Letter().isNull());
}

TEST_F(VirtDriveDlg, CreatesShowsAndRemoves) {
    const TFakePrograms programs({"inode/directory"});
    Click("btnNew", "M");
    Folder.SetProjectRoot(Write("Menu.jix"));
    for (const char* letter : {"", "C"}) {
        Click("btnNew", letter);
        Click("btnDel", letter);
    }
    Click("btnExplore", "M");

    ASSERT_TRUE(DefineVirtualDrive(u'M', "/") && DefineVirtualDrive(u'N', "/"));
    Click("btnNew", "M");
    EXPECT_EQ(GetVirtualDriveTarget(u'M'), Path());
    Click("btnNew", "X");
    EXPECT_EQ(Click("btnDel", "N"), "D");
    Click("btnExplore", "");
    EXPECT_TRUE(Eventually([&] { return !programs.Calls("xdg-open").isEmpty(); }));
    EXPECT_EQ(Shown, "M");
    Click("btnDel", "M");
    EXPECT_EQ(Shown, "M-");
    EXPECT_THAT(Messages.Texts(),
                ElementsAre(HasText("wenn ein Projekt geöffnet ist"), HasText("erstellt werden! Bitte geben Sie"),
                            HasText("entfernt werden! Bitte geben Sie"), HasText("konnte nicht freigegeben werden"),
                            HasText("C kein virtuelles Laufwerk"), HasText("nicht angezeigt werden"),
                            HasText("existiert bereits unter dem Buchstaben M.")));
}

TEST_F(VirtDriveDlg, FindsAndStepsThroughLetters) {
    EXPECT_EQ(Field.text(), "D");
    Field.clear();
    QTest::keyClicks(&Field, "1?q");
    EXPECT_EQ(Field.text(), "Q");
    EXPECT_EQ(Click("btnLetterPrev", "A") + Click("btnLetterPrev", "Z") + Click("btnLetterNext", "Z") +
                  Click("btnLetterNext", ""),
              "AYZD");

    Folder.SetProjectRoot(Write("Menu.jix"));
    Click("btnNew", "A");
    for (char16_t letter = u'D'; letter <= u'Z'; ++letter)
        DefineVirtualDrive(letter, Path());
    EXPECT_EQ(Click("btnSearch", "B"), "B");
    EXPECT_EQ(Click("btnDelAll", "B"), "D");
    EXPECT_EQ(GetDriveLetters() + Shown, "CA-");
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("kein freier"), "Virtuelle Laufwerke wurden entfernt."));
}
