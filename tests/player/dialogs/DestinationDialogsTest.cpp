#include "player/PlayerTexts.h"
#include "player/dialogs/CopyFilesDlg.h"
#include "player/dialogs/QivUnzipDlg.h"
#include "support/FakePrograms.h"
#include "support/Locations.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"
#include "support/Widgets.h"
#include "toolkit/zip/ZipWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

void Click(QDialog& form, const char* name) {
    Named<QAbstractButton>(form, name).click();
}

void PressOk(QDialog& form) {
    Click(form, "btnOK");
}

QComboBox& PathBox(QDialog& form, int row) {
    return Named<QComboBox>(form, "eDestPath" + QString::number(row));
}

/// A medium, a folder to fill, and a player that speaks English.
template <typename TDialog>
class TDestinationTest : public testing::Test {
protected:
    TDestinationTest() {
        Dialog.Destination = Target.Path();
        Dialog.IniName = Medium / "Settings.ini";
    }

    const QString English = StagePath("Reader/JixData/English.tra");
    const TTranslator TL = LoadPlayerTexts(English);
    const TTempDir Medium;
    const TTempDir Target;
    TDialog Dialog;
};

class UnzipDlg : public TDestinationTest<TQivUnzipDlg> {
protected:
    void Pack(const QStringList& names) {
        TZipWriter archive;
        for (const QString& name : names)
            archive.AddBytes(name, "packed");
        archive.Write(Dialog.FileName = Medium / "a.zip");
    }

    bool Run(std::function<void(QDialog&)> operate) {
        OnNextDialog(std::move(operate));
        return Dialog.Execute(English, TL);
    }
};

class CopyFilesDlg : public TDestinationTest<TCopyFilesDlg> {
protected:
    bool Run(const QString& source, std::function<void(QDialog&)> operate) {
        Dialog.SetSource(source);
        OnNextDialog(std::move(operate));
        return Dialog.Execute(TQivIni(English), TL);
    }
};

} // namespace

TEST_F(UnzipDlg, UnpacksAndStartsTheProgramInItsOwnFolder) {
    const TFakePrograms programs;
    TZipWriter archive;
    archive.AddFile("Setup/setup", programs.Add("setup"));
    archive.Write(Dialog.FileName = Medium / "a.zip");
    Dialog.ExecAfterUnzip = "Setup\\setup";
    Dialog.ExecAfterUnzipParam = "/s \"a b\"";

    EXPECT_TRUE(Run([&](QDialog& form) {
        EXPECT_EQ(PathBox(form, 1).currentText(), Target.Path() + u'/');
        EXPECT_EQ(Named<QLabel>(form, "lCompleteDestDir").text(), Target / "Setup");
        EXPECT_EQ(Named<QCheckBox>(form, "cbExecAfterUnZip").text(), "Start setup after extracting");
        PressOk(form);
    }));
    ASSERT_TRUE(Eventually([&] { return !programs.Calls("setup").isEmpty(); }));
    EXPECT_THAT(programs.Calls("setup"), ElementsAre(QStringList{"/s", "a b"}));
    EXPECT_EQ(programs.LastWorkingFolder("setup"), Target / "Setup");
}

TEST_F(UnzipDlg, OverwritesOnlyWhenToldTo) {
    Pack({"a/1", "b/2"});
    Target.Write("a/1", "mine");
    Run([](QDialog& form) {
        EXPECT_FALSE(Named<QLabel>(form, "lCompleteDestDir").isVisible());
        EXPECT_FALSE(Named<QCheckBox>(form, "cbExecAfterUnZip").isVisible());
        PressOk(form);
    });
    EXPECT_EQ(Target.Read("a/1") + Target.Read("b/2"), "minepacked");

    Run([](QDialog& form) {
        Click(form, "cbOverwrite");
        PressOk(form);
    });
    EXPECT_EQ(Target.Read("a/1"), "packed");
}

// The program does not exist, so every attempt to start it shows in the messages.
TEST_F(UnzipDlg, StartsTheProgramOnlyAfterAFlawlessRun) {
    Dialog.ExecAfterUnzip = "missing";
    TScriptedMessages messages;

    Pack({"a", "../outside"});
    EXPECT_TRUE(Run(PressOk));
    Medium.Write("a.zip", "damaged");
    EXPECT_TRUE(Run(PressOk));
    Pack({"b"});
    EXPECT_TRUE(Run(PressOk));

    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("Error while extracting: "), "An error occurred while extracting.",
                            HasText("missing\" could not be run")));
    EXPECT_THAT(Target.Files(), ElementsAre("a", "b"));
}

TEST_F(UnzipDlg, CancelWhileUnpackingStopsThereButCountsAsOk) {
    Pack({"1", "2", "3", "4"});
    Dialog.ExecAfterUnzip = "missing";
    EXPECT_TRUE(Run([](QDialog& form) {
        QObject::connect(&Named<QProgressBar>(form), &QProgressBar::valueChanged, [&form](int percent) {
            if (percent == 50)
                Click(form, "btnCancel");
        });
        PressOk(form);
    }));
    EXPECT_THAT(Target.Files(), testing::Not(Contains("3")));
    EXPECT_EQ(TQivIni(Dialog.IniName).ReadInteger("UnZipDlg\\MRU1", "Count"), 1);
}

TEST_F(UnzipDlg, RemembersTheOwnFolderThatAClickChose) {
    Pack({"a"});
    TScriptedMessages messages({mrNo, mrYes});
    EXPECT_FALSE(Run([](QDialog& form) { Click(form, "btnCancel"); }));
    EXPECT_FALSE(QFile::exists(Dialog.IniName));

    Run([&](QDialog& form) {
        PathBox(form, 2).setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(Named<QAbstractButton>(form, "rbDestPath2").isChecked());
        QTest::mouseClick(PathBox(form, 2).lineEdit(), Qt::LeftButton);
        PathBox(form, 2).setEditText(Target / "own");
        PressOk(form);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(ButtonCaption(mrYes), "&Yes");
        PressOk(form);
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Create it?"), HasText("could not be extracted"), testing::_));
    EXPECT_THAT(Target.Files(), ElementsAre("own/a"));
    EXPECT_EQ(ButtonCaption(mrYes), "&Ja");

    Run([&](QDialog& form) {
        EXPECT_TRUE(Named<QAbstractButton>(form, "rbDestPath2").isChecked());
        EXPECT_FALSE(Named<QAbstractButton>(form, "btnDestPath1").isEnabled());
        EXPECT_EQ(PathBox(form, 2).currentText(), Target / "own");
        form.reject();
    });
}

TEST_F(CopyFilesDlg, CopiesTheTickedEntriesIntoAFolderOfTheSourcesName) {
    for (const char* name : {"Data/.hidden", "Data/left out", "Data/sub/deep"})
        Medium.Write(name);
    const TScriptedFiles browser({Target / "browsed"});
    TScriptedMessages messages({mrYes});

    EXPECT_TRUE(Run(Medium / "Data", [&](QDialog& form) {
        const QLabel& count = Named<QLabel>(form, "lCntFiles");
        EXPECT_EQ(PathBox(form, 1).currentText(), Target / "Data/");
        Click(form, "btnNone");
        EXPECT_EQ(count.text(), "Selected for copying: 0");
        PressOk(form);
        Click(form, "btnAll");
        Named<QTreeWidget>(form).findItems("left out", Qt::MatchExactly).first()->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(count.text(), "Selected for copying: 2");
        Click(form, "btnDestPath1");
        PressOk(form);
    }));
    EXPECT_EQ(messages.Texts().first(), "The files could not be copied.\r\nNo files are selected for copying.");
    EXPECT_THAT(Target.Files(), ElementsAre("browsed/Data/.hidden", "browsed/Data/sub/deep"));
    EXPECT_EQ(TQivIni(Dialog.IniName).ReadString("CopyFileDlg\\MRU1", "0"), Target / "browsed/Data/");
}

TEST_F(CopyFilesDlg, WaitsForAMissingFileAndAsksBeforeOverwriting) {
    Target.Write("a.txt", "old");
    TScriptedMessages messages({mrYes});
    EXPECT_TRUE(Run(Medium / "a.txt", [&](QDialog& form) {
        PressOk(form);
        Medium.Write("a.txt", "new");
        PressOk(form);
    }));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("The source file"), HasText("Overwrite it?")));
    EXPECT_EQ(Target.Read("a.txt"), "new");
}

TEST_F(CopyFilesDlg, OnlyAFolderBelowTheRootLendsItsName) {
    const std::pair<QString, QString> cases[] = {
        {"/", ""}, {Medium.Write("Data/a"), ""}, {Medium / "Data\\", "Data/"}, {Medium / "Data/.", "Data/"}};
    for (const auto& [source, name] : cases) {
        Dialog.SetSource(source);
        EXPECT_EQ(Dialog.LastSourceDir(), name) << source;
    }
}
