#include "components/texteditor/SpellingCommands.h"

#include "components/spelling/LiveSpelling.h"
#include "components/spelling/SpellCheckDlg.h"
#include "components/spelling/SpellSetupDlg.h"
#include "components/spelling/ThesaurusDlg.h"
#include "menu/model/RichTextCommands.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

constexpr int MaxCorrections = 5;

} // namespace

TSpellingCommands::TSpellingCommands(const TCommandContext& context, const QString& dictDir,
                                     const QString& noSpellCheckMsg)
    : TCommandGroup(context), FChecker(TSpellChecker::Shared(dictDir)), FThesaurus(dictDir),
      FNoSpellCheckMsg(noSpellCheckMsg) {
    FActions.AddAll({
        {"acSpellCheck", "Rechtschreibung &prüfen...", [this] { CheckSpelling(); }, "tools-check-spelling", "F7"},
        {"acAutoSpellCheck",
         "Rechtschreibung automatisch prüfen",
         [this] { ToggleAutoSpellCheck(); },
         "format-text-underline-squiggle",
         nullptr,
         {},
         true},
        {"acSpellSetup", "Rechtschreibungs-Einstellungen...", [this] { ShowSpellSetup(*FChecker, Window()); }},
        {"acThesaurus", "T&hesaurus...", [this] { LookUpWord(); }, "accessories-dictionary-symbolic", "Shift+F7"},
    });
    FActions["acSpellCheck"]->setVisible(FNoSpellCheckMsg.isEmpty());
    SetAutoSpellCheck(true);
}

void TSpellingCommands::SetAutoSpellCheck(bool automatic) {
    FActions["acAutoSpellCheck"]->setChecked(automatic && FNoSpellCheckMsg.isEmpty());
    FEditor.LiveSpelling().Start(AutoSpellCheck() ? FChecker.get() : nullptr);
}

void TSpellingCommands::ToggleAutoSpellCheck() {
    SetAutoSpellCheck(AutoSpellCheck());
    if (!FNoSpellCheckMsg.isEmpty())
        ShowInfo(FNoSpellCheckMsg);
    else if (AutoSpellCheck())
        CheckDictionary();
}

bool TSpellingCommands::CheckDictionary() const {
    const bool found = FChecker->HasDictionary();
    if (!found)
        ShowError(Format("Das Wörterbuch \"%s\" existiert nicht.", FChecker->Settings().Dictionary));
    return found;
}

void TSpellingCommands::CheckSpelling() {
    if (CheckDictionary())
        TSpellCheckDlg(FEditor, *FChecker).Execute();
}

void TSpellingCommands::LookUpWord() {
    if (!CheckThesaurusFile(FThesaurus.FileName()))
        return;
    QTextCursor word = FEditor.textCursor();
    if (!word.hasSelection())
        word.select(QTextCursor::WordUnderCursor);
    TThesaurusDlg dialog(FThesaurus, *FChecker, Window());
    dialog.Lookup(word.selectedText());
    if (dialog.exec() == QDialog::Accepted)
        word.insertText(dialog.Replacement());
}

void TSpellingCommands::AddCorrectionsTo(QMenu& menu) {
    const QTextCursor place = FEditor.LiveSpelling().MisspelledWordAtCaret();
    if (place.isNull())
        return;
    const QString word = place.selectedText();
    for (const QString& correction : FChecker->Suggestions(word).mid(0, MaxCorrections))
        menu.addAction(QString(correction).replace(u'&', "&&"), this,
                       [place, correction] { QTextCursor(place).insertText(correction); });
    menu.addSeparator();
    menu.addAction("Alle ignorieren", this, [this, word] { FChecker->Ignore(word); });
    menu.addAction("Zum Wörterbuch hinzufügen", this, [this, word] { FChecker->AddWord(word); });
    menu.addSeparator();
}
