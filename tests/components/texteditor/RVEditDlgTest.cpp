#include "components/texteditor/RVEditDlg.h"

#include "components/texteditor/TextEditorForm.h"
#include "foundation/settings/QivIni.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"

namespace {

QString RvfOf(const QString& text) {
    TRichDocument document;
    document.AppendPlainText(text);
    return document.ToRvf();
}

void InEditor(std::function<void(TTextEditorForm&)> operate) {
    OnNextDialog([operate](QDialog& dialog) { operate(dynamic_cast<TTextEditorForm&>(dialog)); });
}

} // namespace

TEST(RVEditDlg, AsksAboutChangesAndHandsBackOnlyOnYes) {
    for (const TModalResult answer : {mrYes, mrNo}) {
        const TScriptedMessages messages({mrCancel, answer});
        QString text = RvfOf("alt");
        InEditor([](TTextEditorForm& form) {
            EXPECT_EQ(form.windowTitle(), "Texteditor - Notiz");
            EXPECT_FALSE(form.close());
            form.close();
        });
        EXPECT_EQ(TRVEditDlg().Execute(&text, nullptr, u'k', clWindow, "Notiz"), answer == mrYes ? mrOk : mrCancel);
        EXPECT_EQ(text, RvfOf(answer == mrYes ? "kalt" : "alt"));
    }

    QString text = RvfOf("alt");
    InEditor([](TTextEditorForm& form) { form.close(); });
    EXPECT_EQ(TRVEditDlg().Execute(&text), mrCancel);
}

TEST(RVEditDlg, AnEmptyTextEmptiesOnlyAReadableDocumentThatIsEditedInPlace) {
    const auto emptyIt = [](QString* document, QString* result) {
        InEditor([](TTextEditorForm& form) {
            form.Editor().selectAll();
            form.Editor().textCursor().removeSelectedText();
            form.Actions()["acSaveAndReturn"]->trigger();
        });
        EXPECT_EQ(TRVEditDlg().Execute(document, result), mrOk);
    };
    QString document = RvfOf("alt"), result = "vorher", foreign = "-8 1 3";
    emptyIt(&document, &result);
    EXPECT_EQ(document, RvfOf("alt"));
    EXPECT_EQ(result, "vorher");
    emptyIt(&document, nullptr);
    EXPECT_EQ(document, "");
    emptyIt(&foreign, nullptr);
    EXPECT_EQ(foreign, "-8 1 3");
}

TEST(RVEditDlg, SavingToAFileIsNoHandingBack) {
    const TTempDir dir;
    const TScriptedFiles files({dir / "a.rvf"});
    const TScriptedMessages messages({mrYes});
    QString text;
    InEditor([](TTextEditorForm& form) {
        form.Actions()["acSave"]->trigger();
        form.close();
    });
    EXPECT_EQ(TRVEditDlg().Execute(&text, nullptr, u'x'), mrOk);
    EXPECT_EQ(text, RvfOf("x"));
}

TEST(RVEditDlg, WithoutButtonsYesSavesToAFileAndStaysOpenUntilThatWorks) {
    const TTempDir dir;
    const TScriptedFiles files({"", dir / "missing/a.rvf", dir / "a.rvf"});
    const TScriptedMessages messages({mrYes, mrYes, mrYes});
    InEditor([](TTextEditorForm& form) {
        EXPECT_FALSE(form.Actions()["acSaveAndReturn"]->isVisible());
        EXPECT_FALSE(form.close());
        EXPECT_FALSE(form.close());
        EXPECT_TRUE(form.close());
    });
    TRVEditDlg dialog;
    dialog.ShowDlgBtns = false;
    dialog.Execute(nullptr, nullptr, u'x');
    EXPECT_EQ(dir.Read("a.rvf"), RvfOf("x").toLatin1());
}

TEST(RVEditDlg, RemembersItsSizeAndKeepsSpellCheckingOffWhenToldWhy) {
    const TTempDir dir;
    const TScriptedMessages messages;
    TRVEditDlg dialog;
    dialog.IniName = dir / "Settings.ini";
    dialog.NoSpellCheckMsg = "Nicht verfügbar";
    InEditor([](TTextEditorForm& form) {
        EXPECT_FALSE(form.Actions()["acSpellCheck"]->isVisible());
        form.Actions()["acAutoSpellCheck"]->trigger();
        form.resize(500, 400);
        form.close();
    });
    dialog.Execute(nullptr);
    EXPECT_THAT(messages.Texts(), ElementsAre("Nicht verfügbar"));
    EXPECT_FALSE(TQivIni(dialog.IniName).ReadBool("Settings", "AutoSpellCheck", true));

    InEditor([](TTextEditorForm& form) {
        EXPECT_EQ(form.size(), QSize(500, 400));
        form.close();
    });
    dialog.Execute(nullptr);
}
