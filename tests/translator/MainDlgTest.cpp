#include "translator/MainDlg.h"
#include "foundation/settings/GormPathList.h"
#include "foundation/settings/QivIni.h"
#include "foundation/text/Params.h"
#include "support/Locations.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"
#include "support/TestDesktop.h"
#include "support/Widgets.h"
#include "toolkit/io/Files.h"
#include "translator/InfoDlg.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTest>
#include <QTreeWidget>

namespace {

QString TranslationsDir() {
    TGormPathList paths;
    paths.SubDirDocSettings = "Vantrelo\\Lumid";
    paths.LoadFromReg("Software\\Vantrelo\\Lumid");
    return QDir::cleanPath(paths.TranslationsDir()) + u'/';
}

/// The tool on a reference of three texts.
class Translator : public testing::Test {
protected:
    Translator() { WriteFileBytes(Folder + "German.tra", "[Main]\nA=Eins.\nB=Zwei\n[All]\nC=Drei %s\n"); }

    void Start(const QStringList& arguments = {}) {
        const QScopedValueRollback commandLine(Params(), arguments);
        Window.emplace();
        Window->Start();
    }

    void StartNew() {
        Start();
        Do("acNew");
    }

    QAction& Action(const QString& name) const {
        for (const QMenu* menu : Window->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->objectName() == name || action->text() == name)
                    return *action;
            }
        }
        throw std::runtime_error("No menu offers " + name.toStdString());
    }

    void Do(const QString& name) const { Action(name).trigger(); }
    QTreeWidget& List() const { return Named<QTreeWidget>(*Window); }
    QPlainTextEdit& Memo() const { return Named<QPlainTextEdit>(*Window, "mLng2"); }
    QString Label(const char* name) const { return Named<QLabel>(*Window, name).text(); }
    QString SelectedID() const { return List().selectedItems().first()->text(0); }

    void Translate(int row, const QString& text) const {
        List().setCurrentItem(List().topLevelItem(row));
        Memo().selectAll();
        Memo().insertPlainText(text);
    }

    const QString Folder = TranslationsDir();
    std::optional<TMainDlg> Window;
};

} // namespace

TEST_F(Translator, MakesANewLanguageAndFindsItAgain) {
    Start({Folder + "missing.tra"});
    EXPECT_FALSE(List().isVisible());
    EXPECT_FALSE(Action("acSettings").isEnabled());
    Do("acNew");
    Do("acNext");
    EXPECT_EQ(List().headerItem()->text(2), "Sprache 2");
    EXPECT_FALSE(Action("acSave").isEnabled());

    OnNextDialog([](QDialog& dialog) {
        Named<QLineEdit>(dialog, "eLngNameEnglish").setText("French");
        Named<QLineEdit>(dialog, "eLngNameLocalized").setText("Français");
        dialog.accept();
    });
    Do("acSettings");
    EXPECT_TRUE(Action("acSave").isEnabled());
    Translate(0, " Un\u00A0et\ndeux. ");
    Translate(1, "Deux");
    const TScriptedFiles files({Folder + "French.tra"});
    Do("acSave");
    EXPECT_THAT(TQivIni(Folder + "French.tra").ReadSectionValues("Main"), ElementsAre("A=Un\u00A0et deux.", "B=Deux"));
    EXPECT_TRUE(Window->close());

    Start();
    EXPECT_FALSE(List().isVisible());
    Do("&1: " + Folder + "French.tra");
    EXPECT_EQ(Window->windowTitle(), "French - Vantrelo Translator 1.0");
    EXPECT_EQ(List().headerItem()->text(2), "French (Français)");
    EXPECT_EQ(Label("lTranslatedShare"), "67% übersetzt");
}

TEST_F(Translator, ChecksWhileTypingAndDiscardsOnRequest) {
    StartNew();
    EXPECT_EQ(Label("lTranslationError"), "OK");
    Translate(0, "One");
    EXPECT_THAT(Label("lTranslationError"), HasText("mit einem Punkt"));
    Translate(0, "One. ");
    EXPECT_EQ(Label("lTranslationError"), "OK");
    Do("acPost");

    const TScriptedMessages messages({mrNo, mrYes});
    Translate(0, "Other");
    Do("acCancel");
    EXPECT_EQ(Memo().toPlainText(), "Other");
    Do("acCancel");
    EXPECT_EQ(Memo().toPlainText(), "One.");
    EXPECT_FALSE(Action("acPost").isEnabled());
}

TEST_F(Translator, TheFilterPostsFirstAndLeavesTheCountsAlone) {
    StartNew();
    Translate(0, "Stall.");
    Named<QLineEdit>(*Window, "eFilter").setText("ALL.");

    EXPECT_EQ(List().topLevelItemCount(), 2);
    EXPECT_FALSE(Memo().isEnabled());
    EXPECT_EQ(Label("lMissingCount"), "2 von 3 Übersetzungen fehlen");
    Translate(0, "  ");
    Do("acNext");
    EXPECT_EQ(SelectedID(), "All.C");
    EXPECT_EQ(Label("lMissingCount"), "3 von 3 Übersetzungen fehlen");
}

TEST_F(Translator, TheSearchForErrorsComesRoundToTheTop) {
    StartNew();
    Translate(0, "One.");
    Translate(2, "Three %s");
    Do("acNextError");
    EXPECT_EQ(SelectedID(), "Main.B");

    const TScriptedMessages messages;
    Translate(1, "Two");
    Do("acNextError");
    EXPECT_THAT(messages.Texts(), ElementsAre("Es wurde kein fehlerhafter Eintrag gefunden."));
}

TEST_F(Translator, AFailedSaveLosesNothingAndAStrayOneWarns) {
    const TTempDir elsewhere;
    const TScriptedFiles files({elsewhere / "no folder/a.tra", elsewhere / "a.tra"});
    const TScriptedMessages messages({mrYes, mrYes});
    StartNew();
    Translate(0, "One.");

    EXPECT_FALSE(Window->close());
    EXPECT_THAT(messages.Texts().last(), HasText("Die Datei konnte nicht gespeichert werden. "));
    EXPECT_TRUE(Window->close());
    EXPECT_THAT(messages.Texts().last(), HasText("Speichern Sie die Datei immer unter"));
    EXPECT_EQ(TQivIni(elsewhere / "a.tra").ReadString("Main", "A"), "One.");
}

TEST_F(Translator, AFailedOpenLeavesNoTextsBehind) {
    const TTempDir folder;
    const QString good = folder.Write("good.tra", "[VantreloTranslator]\nVersion=1\n");
    TScriptedFiles files;
    const TScriptedMessages messages;
    const auto openAfterGood = [&](
                                   const QString& file, const std::function<void()>& meanwhile = [] {}) {
        Start({good});
        EXPECT_EQ(List().topLevelItemCount(), 3);
        meanwhile();
        files.Answers = {file};
        Do("acOpen");
        EXPECT_EQ(List().topLevelItemCount(), 0);
        EXPECT_FALSE(Action("acSaveAs").isEnabled());
        return messages.Texts().last();
    };

    for (const char* content : {"[VantreloTranslator]\nVersion=2\n", "a letter"}) {
        EXPECT_THAT(openAfterGood(folder.Write("bad.tra", content)),
                    HasText("nicht geöffnet werden. Die Datei ist keine gültige Vantrelo Translator Datei."));
    }
    EXPECT_THAT(openAfterGood(good, [&] { RemoveFile(Folder + "German.tra"); }),
                HasText("German.tra\" existiert nicht."));
}

TEST_F(Translator, TheClipboardCommandsFollowTheFocus) {
    StartNew();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*Window));
    QApplication::clipboard()->clear();
    Do("acNext");
    EXPECT_FALSE(Action("acCopy").isEnabled() || Action("acPaste").isEnabled());

    auto& reference = Named<QPlainTextEdit>(*Window, "mLng1");
    reference.setFocus();
    reference.selectAll();
    Do("acCopy");
    EXPECT_FALSE(Action("acCut").isEnabled() || Action("acPaste").isEnabled());
    Memo().setFocus();
    Do("acPaste");
    EXPECT_EQ(Memo().toPlainText(), "Eins.");
}

TEST(TranslatorProgram, WorksOnItsFirstStart) {
    TTestDesktop desktop;
    QProcess& program = desktop.Start(StagePath("VantreloTRA"));
    const TDesktopWindow window = desktop.WaitForWindow("Vantrelo Translator");
    EXPECT_TRUE(Eventually([&] { return desktop.Property(window, "_NET_WM_STATE").contains("MAXIMIZED"); }));
    desktop.Activate(window);
    desktop.Press("ctrl+n");
    desktop.Close(desktop.WaitForWindow("unbenannt"));

    EXPECT_EQ(TTestDesktop::WaitForExit(program), 0);
    EXPECT_THAT(QDir(TranslationsDir()).entryList(QDir::Files),
                ElementsAre("English.tra", "German.tra", "Italian.tra"));
}

TEST(TranslatorProgram, KeepsItsWholeWindowOnAScreenSmallerThanTheStoredSize) {
    const TInfoDlg identity;
    TGormPathList paths;
    paths.SubDirDocSettings = identity.SubDirDocSettings();
    paths.UseUserAppData();
    paths.LoadFromReg(identity.GetRegMainKey());
    for (const QSize stored : {QSize(5000, 5000), QSize(600, 400)}) {
        {
            TQivIni settings(paths.CreateDirLocal({}, "Settings.ini"));
            settings.WriteInteger("WndStates", "TMainDlgState", 0);
            settings.WriteInteger("WndStates", "TMainDlgWidth", stored.width());
            settings.WriteInteger("WndStates", "TMainDlgHeight", stored.height());
        }
        TTestDesktop desktop({1280, 1024});
        QProcess& program = desktop.Start(StagePath("VantreloTRA"));
        const TDesktopWindow window = desktop.WaitForWindow("Vantrelo Translator");
        const QRect frame = desktop.FrameGeometry(window);
        ASSERT_FALSE(frame.isEmpty());
        const QRect screen(0, 0, 1280, 1024);
        EXPECT_TRUE(screen.contains(frame))
            << stored.width() << ' ' << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1) << stored.width();
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1) << stored.width();
        desktop.Close(window);
        EXPECT_EQ(TTestDesktop::WaitForExit(program), 0);
    }
}
