#include "foundation/document/FileLoaderSaver.h"

#include "foundation/settings/QivMemIniFile.h"
#include "foundation/text/Params.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

#include <QDir>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

/// An owner that notes what it is asked to do.
class FileLoaderSaver : public testing::Test {
protected:
    FileLoaderSaver() {
        Document.OpenDlg = new TOpenDialog(&Document);
        Document.SaveDlg = new TSaveDialog(&Document);
        Document.RegDlg = &Identity;
        Document.Extension = "doc";
        Document.FileDesc = "Text";
        Document.OnFileNew = [this](const QString& name) { return Handle("new", name); };
        Document.OnFileOpen = [this](const QString& name) {
            Document.SetSaved(false);
            return Handle("open", name);
        };
        Document.OnFileSave = [this](const QString& name, bool saveAs) {
            const bool succeeds = Handle(saveAs ? "saveAs" : "save", name);
            if (succeeds)
                WriteFileBytes(name, "saved");
            return succeeds;
        };
    }

    bool Handle(const QString& step, const QString& fileName) {
        Steps.append(step + u' ' + ExtractFileName(fileName));
        return step != FailingStep;
    }

    void NewAs(const TNewFileRequest& answer) {
        Document.OnGetNewFileName = [answer](TNewFileRequest& request) {
            request = answer;
            return true;
        };
        Steps.clear();
        Document.FileNew();
    }

    TTempDir Dir;
    TScriptedMessages Messages;
    TScriptedFiles Files;
    TRegMasterDlg Identity;
    TFileLoaderSaver Document;
    QStringList Steps;
    QString FailingStep;
};

QStringList CaptionsOf(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions.append(action->text());
    return captions;
}

} // namespace

TEST_F(FileLoaderSaver, ChangesAreGivenUpOnlyWhenSavedOrDeclined) {
    const QString first = Dir.Write("First.doc"), second = Dir.Write("second.doc");
    ASSERT_TRUE(Document.FileOpen(Dir / "first.DOC"));
    EXPECT_EQ(Document.FileName(), first);
    EXPECT_TRUE(Document.Saved());

    Document.SetSaved(false);
    Messages.Answers = {mrCancel, mrYes, mrCancel, mrYes, mrNo};
    FailingStep = "save";
    EXPECT_FALSE(Document.FileOpen(second));
    EXPECT_FALSE(Document.FileClose());
    EXPECT_FALSE(Document.FileSaveAtExit());
    EXPECT_EQ(Document.FileName(), first);
    EXPECT_THAT(Messages.Texts(), testing::Each("Text-Datei \"" + first + "\" speichern?"));

    FailingStep.clear();
    EXPECT_TRUE(Document.FileOpen(second));
    Document.SetSaved(false);
    EXPECT_TRUE(Document.FileClose());
    EXPECT_FALSE(Document.FileIsOpen());
    EXPECT_THAT(Steps, ElementsAre("open First.doc", "save First.doc", "save First.doc", "open second.doc"));
}

TEST_F(FileLoaderSaver, AFailedOpenLeavesNoDocument) {
    Document.FileOpen(Dir.Write("a.doc"));
    EXPECT_FALSE(Document.FileOpen(Dir / "missing.doc"));
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("Die Datei existiert nicht.")));
    EXPECT_FALSE(Document.FileIsOpen());

    FailingStep = "open";
    Files.Answers = {Dir.Write("b.doc")};
    Document.FileOpenDlg();
    EXPECT_FALSE(Document.FileIsOpen());
    EXPECT_TRUE(Document.AllowSetNotSaved());
    EXPECT_THAT(Document.FileNames(), ElementsAre(Dir / "a.doc"));
}

TEST_F(FileLoaderSaver, SavingAsksForANameUnlessTheDocumentHasAWritableFile) {
    const auto goBack = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QDir::setCurrent(Dir.Path());
    Dir.Write("unbenannt", "somebody's");
    Files.Answers = {"", Dir / "a.doc", Dir / "b.doc"};

    Document.FileNew();
    EXPECT_FALSE(Document.FileSave());
    EXPECT_TRUE(Document.FileSave());
    EXPECT_TRUE(Document.FileSave());
    RemoveFile(Dir / "a.doc");
    EXPECT_TRUE(Document.FileSave());

    QFile::setPermissions(Dir / "b.doc", QFile::ReadOwner);
    EXPECT_FALSE(Document.FileSave());
    EXPECT_FALSE(Document.Saved());
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("Die Datei ist schreibgeschützt.")));
    EXPECT_THAT(Files.Offered, ElementsAre("unbenannt", "unbenannt", "a.doc"));
    EXPECT_THAT(Steps, ElementsAre("new unbenannt", "saveAs a.doc", "save a.doc", "saveAs b.doc"));
}

TEST_F(FileLoaderSaver, ANewDocumentStartsFromItsTemplate) {
    const QString model = Dir.Write("template.doc", "model");
    QFile::setPermissions(model, QFile::ReadOwner);
    NewAs({Dir / "a.doc", model});
    EXPECT_EQ(Dir.Read("a.doc"), "model");
    EXPECT_TRUE(Document.FileSave());

    Document.NewFileSaveTemp = true;
    NewAs({Dir / "b.doc", model, true});
    EXPECT_THAT(Steps, ElementsAre("open b.doc", "save b.doc"));
    EXPECT_TRUE(Document.HasNoNameFileName());

    FailingStep = "open";
    NewAs({Dir / "c.doc", model, true});
    EXPECT_THAT(Steps, ElementsAre("open c.doc"));
    EXPECT_FALSE(Document.FileIsOpen());

    NewAs({Dir / "d.doc", Dir / "missing.doc"});
    NewAs({model + "/e.doc", model});
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("Bitte wählen Sie eine andere Vorlage."),
                                              HasText("Vorlage konnte nicht verwendet werden.")));
}

TEST_F(FileLoaderSaver, ANewDocumentThatCannotBeWrittenIsUnsaved) {
    FailingStep = "save";
    for (const QString& model : {QString(), Dir.Write("template.doc")}) {
        Document.SetSaved(true);
        NewAs({Dir / "a.doc", model, true});
        EXPECT_EQ(Document.FileName(), Dir / "a.doc");
        EXPECT_FALSE(Document.Saved());
    }
}

TEST_F(FileLoaderSaver, OnlyForceMarksAChangeWhileMarkingIsOff) {
    Document.EndDontSetNotSaved();
    Document.BeginDontSetNotSaved();
    Document.SetSaved(false);
    EXPECT_TRUE(Document.Saved());
    Document.ForceNotSaved();
    EXPECT_FALSE(Document.Saved());
}

TEST_F(FileLoaderSaver, TheMenusOfferTheRecentFiles) {
    QMenu menu, popup;
    Document.SetReOpenMenu(&menu);
    Document.SetReOpenPopup(&popup);
    Document.ReOpenMax = 2;
    for (const char* name : {"a", "b&c", "d"})
        Document.FileOpen(Dir.Write(name));
    popup.actions().last()->trigger();
    Document.FileNew();
    EXPECT_THAT(CaptionsOf(menu), ElementsAre("&1: " + (Dir / "b&&c"), "&2: " + (Dir / "d"), "", "Liste leeren..."));

    Messages.Answers = {mrYes};
    menu.actions().last()->trigger();
    EXPECT_THAT(Document.FileNames(), IsEmpty());
    EXPECT_TRUE(popup.isEmpty());
    EXPECT_FALSE(menu.menuAction()->isEnabled());
}

TEST_F(FileLoaderSaver, TheNextStartReopensWhatWasOpenAtExit) {
    const QScopedValueRollback noArguments(Params(), QStringList());
    TQivMemIniFile ini({});
    ini.SetStrings({"[MRU\\OpenedFilesDoc]", "Item0=" + (Dir / "gone"), "Item1=\\\\server\\share\\a", "Item3=late"});
    Document.LoadFromIni(ini, "Doc");
    EXPECT_TRUE(Document.IsFirstStart());
    EXPECT_THAT(Document.FileNames(), ElementsAre("\\\\server\\share\\a"));
    EXPECT_EQ(Document.SaveDlg->Filter, Identity.AppName() + " Text-Datei (*.doc)|*.doc");

    const auto restart = [&] {
        Document.FileSaveAtExit();
        Document.SaveToIni(ini, "Doc");
        Document.FileClose();
        Document.LoadFromIni(ini, "Doc");
        Document.FileOpenAtStart();
        return ExtractFileName(Document.FileName());
    };
    Document.ReOpenLastEnabled = true;
    Document.FileOpen(Dir.Write("a.doc"));
    EXPECT_EQ(restart(), "a.doc");
    EXPECT_FALSE(Document.IsFirstStart());
    Document.FileNew();
    EXPECT_EQ(restart(), "");
    Params() = {Dir.Write("argument.doc")};
    EXPECT_EQ(restart(), "argument.doc");
}

TEST_F(FileLoaderSaver, AnIncompleteSetUpIsReported) {
    delete Document.SaveDlg;
    EXPECT_FALSE(Document.FileSaveAs());
    EXPECT_TRUE(Document.FileSaveAtExit());
    EXPECT_THAT(Messages.Texts(), testing::Each(HasText("müssen immer einen Wert haben")));
}
