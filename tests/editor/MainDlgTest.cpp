#include "editor/MainDlg.h"

#include "components/properties/PropContainer.h"
#include "designer/surface/StretchHandle.h"
#include "foundation/text/Params.h"
#include "menu/controls/EditExtStr.h"
#include "platform/Drives.h"
#include "platform/Registry.h"
#include "project/ProjectFiles.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "support/Widgets.h"
#include "toolkit/components/Properties.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeView>

namespace {

/// One run of the editor.
struct TEditor {
    explicit TEditor(const QStringList& arguments) {
        Params() = arguments;
        Window.show();
        Window.Start();
        Window.activateWindow();
        EXPECT_TRUE(!Window.isVisible() || QTest::qWaitForWindowActive(&Window));
    }
    ~TEditor() { Params().clear(); }

    /// Whether the command was enabled, and so has run.
    bool Run(const char* name) const {
        emit QAbstractEventDispatcher::instance()->aboutToBlock();
        const bool enabled = Context.Actions[name]->isEnabled();
        Context.Actions[name]->trigger();
        return enabled;
    }

    /// A key stroke on the window, once the commands have been brought up to date as between two real ones.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const {
        emit QAbstractEventDispatcher::instance()->aboutToBlock();
        QTest::keyClick(Window.windowHandle(), key, modifiers);
    }

    TEditorContext Context;
    TMainDlg Window{Context};
    TProject& Project = Context.Project;
};

class Editor : public testing::Test {
protected:
    Editor() {
        TProject project;
        NewProject(project, File, Dir / "Settings.ini", {});
        SaveProject(project, File, Dir / "Settings.ini");
    }

    TTempDir Dir;
    QString File = Dir / "Menü.jix";
};

bool IsOffered(const QAction& action) {
    return std::ranges::any_of(action.associatedObjects(), [](QObject* place) { return qobject_cast<QMenu*>(place); });
}

QStringList EnabledActions(const TEditor& editor) {
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
    QStringList names;
    for (const QAction* action : editor.Context.Actions.All()) {
        if (action->isEnabled() && IsOffered(*action))
            names += action->objectName();
    }
    return names;
}

} // namespace

TEST_F(Editor, WithoutAProjectOnlyWhatNeedsNoneIsEnabled) {
    const QStringList expected = {"acNew",
                                  "acOpen",
                                  "acAppExit",
                                  "acNavigator",
                                  "acVirtualDrive",
                                  "acHelp",
                                  "acScreenShot",
                                  "acIcoMaker",
                                  "acAviMaker",
                                  "acCryptFiles",
                                  "acTexteditor",
                                  "acEinst",
                                  "acSetToolBarProject",
                                  "acSetToolBarJix",
                                  "acSetToolBarDes",
                                  "acOnlineUpdate",
                                  "acWish",
                                  "acAbout"};
    TEditor editor({});
    EXPECT_THAT(EnabledActions(editor), testing::UnorderedElementsAreArray(expected));

    editor.Context.Actions["acShowDesigner"]->setChecked(true);
    editor.Context.Documents.FileLSJix.FileOpen(File);
    EXPECT_TRUE(editor.Run("acCloseFile"));
    EXPECT_THAT(EnabledActions(editor), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Editor, NoTwoCommandsShareAShortcut) {
    const TEditor editor({File});
    QHash<QKeySequence, QString> owners;
    for (const QAction* action : editor.Context.Actions.All()) {
        if (action->shortcutContext() != Qt::WindowShortcut)
            continue;
        for (const QKeySequence& keys : action->shortcuts())
            EXPECT_EQ(std::exchange(owners[keys], action->objectName()), "") << action->objectName();
    }
}

TEST_F(Editor, LookingAtTheExampleChangesNothing) {
    const TEditor editor({StagePath("Beispiele/Sternwarte/Sternwarte.jix")});
    for (const char* command : {"acNext", "acLast", "acShowDesigner", "acSelectAll", "acShowPtWnd", "acShowEditor"})
        EXPECT_TRUE(editor.Run(command)) << command;
    EXPECT_FALSE(editor.Context.Actions["acSave"]->isEnabled());
    EXPECT_EQ(editor.Window.windowTitle(), "Sternwarte - Vantrelo Lumid 2.1");
}

TEST_F(Editor, EditCommandsFollowTheFocus) {
    const TEditor editor({File});
    QApplication::clipboard()->setText("Text");
    EXPECT_FALSE(editor.Run("acPaste")) << "the content tree takes no plain text";

    auto& title = Named<QLineEdit>(Named<TEditExtStr>(editor.Window));
    title.setFocus();
    EXPECT_TRUE(editor.Run("acSelectAll") && editor.Run("acPaste"));
    EXPECT_EQ(title.text(), "Text");

    editor.Run("acShowDesigner");
    editor.Run("acNewBtn");
    EXPECT_TRUE(editor.Run("acCut"));
    EXPECT_THAT(editor.Project.Design.Objects(), IsEmpty());
    EXPECT_TRUE(editor.Run("acUndo") && editor.Run("acPaste"));
    QImage picture(12, 34, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    EXPECT_TRUE(editor.Run("acPaste"));
    ASSERT_THAT(editor.Project.Design.Objects(), SizeIs(3));
    EXPECT_EQ(editor.Project.Design.Objects().last()->size(), picture.size());
}

TEST_F(Editor, TheDesignersClipboardAndUndoAnswerTheirKeys) {
    const TEditor editor({File});
    editor.Run("acShowDesigner");
    editor.Run("acNewBtn");
    auto& handles = *editor.Window.findChild<TStretchHandle*>();
    handles.SetBoundsChildren({30, 20, 75, 25});
    const auto objects = [&] {
        QStringList found;
        for (const TControl* object : editor.Project.Design.Objects()) {
            const QRect frame = object->geometry();
            found += QString("%1 %2 %3,%4 %5x%6")
                         .arg(object->Name(), GetPropertyAs<QString>(*object, "Caption"))
                         .arg(frame.x())
                         .arg(frame.y())
                         .arg(frame.width())
                         .arg(frame.height());
        }
        return found;
    };

    editor.Press(Qt::Key_C);
    editor.Press(Qt::Key_V);
    EXPECT_THAT(objects(), ElementsAre("JixO_Schalter1 Schalter1 30,20 75x25", "JixO_Schalter2 Schalter1 38,28 75x25"));
    EXPECT_EQ(handles.SelectedCtrl(), editor.Project.Design.Objects().last());
    editor.Press(Qt::Key_X);
    EXPECT_THAT(objects(), ElementsAre("JixO_Schalter1 Schalter1 30,20 75x25"));
    editor.Press(Qt::Key_Z);
    EXPECT_THAT(objects(), ElementsAre("JixO_Schalter1 Schalter1 30,20 75x25", "JixO_Schalter2 Schalter1 38,28 75x25"));
    EXPECT_EQ(handles.Frame(), QRect(38, 28, 75, 25));
    editor.Press(Qt::Key_V);
    EXPECT_THAT(objects(), ElementsAre("JixO_Schalter1 Schalter1 30,20 75x25", "JixO_Schalter2 Schalter1 38,28 75x25",
                                       "JixO_Schalter3 Schalter1 38,28 75x25"));
}

TEST_F(Editor, AMenuOpenedFromTheKeyboardServesWhatHadTheFocus) {
    const TEditor editor({File});
    editor.Run("acShowDesigner");
    editor.Run("acNewBtn");
    // Alt and a menu's letter give the menu bar the focus.
    editor.Window.menuBar()->setFocus();
    for (const char* command : {"acCopy", "acSelectAll", "acCut"})
        EXPECT_TRUE(editor.Run(command)) << command;
    EXPECT_THAT(editor.Project.Design.Objects(), IsEmpty());
}

TEST_F(Editor, TheFileSizeOfAFolderCountsAllItsFiles) {
    Dir.Write("Bilder/a.bin", QByteArray(1000, 'a'));
    Dir.Write("Bilder/tief/b.bin", QByteArray(1500, 'b'));
    const TEditor editor({File});
    auto& chooser = Named<QTreeView>(editor.Window, "jstFileChooser");
    EXPECT_FALSE(editor.Run("acFileSize")) << "nothing is chosen";
    chooser.setCurrentIndex(qobject_cast<QFileSystemModel*>(chooser.model())->index(Dir / "Bilder"));
    EXPECT_TRUE(editor.Run("acFileSize"));
    EXPECT_EQ(QApplication::clipboard()->text(), "2,4 KB");
    editor.Run("acShowDesigner");
    EXPECT_FALSE(editor.Run("acFileSize"));
}

TEST_F(Editor, ClosingAsksFirstAndOnlyThenKeepsTheSettings) {
    const TScriptedMessages messages({mrCancel, mrYes});
    {
        TEditor editor({File});
        EXPECT_TRUE(editor.Context.Actions["acNavigator"]->isChecked()) << "on a first start";
        editor.Run("acShowDesigner");
        editor.Run("acNewLabel");
        editor.Run("acNavigator");
        TQivIni(editor.Context.IniName()).WriteBool("", "cbOpenLastOpened", true);
        EXPECT_FALSE(editor.Window.close());
        EXPECT_TRUE(TQivIni(editor.Context.IniName()).ReadBool("", "FirstStart", true));
        EXPECT_TRUE(editor.Window.close());
    }
    const TEditor editor({});
    EXPECT_THAT(editor.Project.Design.Objects(), SizeIs(1));
    EXPECT_TRUE(editor.Context.Actions["acShowDesigner"]->isChecked());
    EXPECT_FALSE(editor.Context.Actions["acNavigator"]->isChecked());
}

TEST_F(Editor, SwitchesTheHardDisksAutorunOffOnAFirstStartOnlyWhereTheSystemHasIt) {
    const TEditor editor({File});
    const TRegistryKey policy(rrCurrentUser, R"(Software\Microsoft\Windows\CurrentVersion\Policies\Explorer)");
    EXPECT_EQ(policy.Read("NoDriveTypeAutoRun").has_value(), HasAutorun());
}

TEST_F(Editor, TheFileChoosersHeightIsStoredOnlyByARunThatShowedIt) {
    const auto run = [this](bool showChooser) {
        TQivIni(TEditorContext().IniName()).WriteBool("", "FileChooserShow", showChooser);
        TEditor editor({File});
        EXPECT_TRUE(editor.Window.close());
        return TQivIni(editor.Context.IniName()).ReadInteger("", "FileChooserHeight", 0);
    };
    EXPECT_EQ(run(false), 0);
    EXPECT_GT(run(true), 0);
}

TEST_F(Editor, ARenameThatIsStillOpenCountsAsAChange) {
    TEditor editor({File});
    editor.Run("acRenameKat");
    QTest::keyClicks(editor.Window.focusWidget(), "Umbenannt");
    const TScriptedMessages messages({mrYes});
    editor.Run("acCloseFile");
    editor.Context.Documents.FileLSJix.FileOpen(File);
    EXPECT_EQ(editor.Project.Tree.First()->Data.FieldsData[0], "Umbenannt");
}

TEST_F(Editor, TheWindowsPropertyGroupsStayAsTheyWereLeft) {
    const auto openGroups = [](const TEditor& editor) {
        QStringList captions;
        for (const auto* group : Named<QWidget>(editor.Window, "tsWnd").findChildren<TPropContainer*>()) {
            if (group->Expanded())
                captions += group->Caption();
        }
        return captions;
    };
    {
        const TEditor editor({File});
        EXPECT_THAT(openGroups(editor), ElementsAre("Allgemein"));
        editor.Run("acPropContainerOpenAll");
    }
    EXPECT_THAT(openGroups(TEditor({File})), ElementsAre("Hintergrund", "Fensterrand", "Allgemein"));
}

TEST_F(Editor, AFolderImportStopsWhenTheProjectDoesNotOpen) {
    const QString damaged = Dir.Write("Kaputt.jix", "kein Projekt");
    const TScriptedMessages messages;
    const TEditor editor({"ImportDir=.", "FileName=" + damaged, "SaveFile", "CloseProg"});
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("keine gültige Vantrelo Lumid Datei")));
    EXPECT_EQ(Dir.Read("Kaputt.jix"), "kein Projekt");
}

TEST_F(Editor, AFailedSaveLeavesTheProjectUnsaved) {
    const QString file = Dir.Write("weg/Menü.jix", Dir.Read("Menü.jix"));
    TEditor editor({file});
    editor.Run("acEntryNew");
    const TScriptedMessages messages;
    QDir(Dir / "weg").removeRecursively();
    EXPECT_FALSE(editor.Context.Documents.FileLSJix.OnFileSave(file, false));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("konnte nicht gespeichert werden!")));
    EXPECT_TRUE(editor.Context.Actions["acSave"]->isEnabled());
}
