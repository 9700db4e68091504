#pragma once

#include "components/spelling/SpellChecker.h"
#include "components/spelling/Thesaurus.h"
#include "components/texteditor/CommandGroup.h"

/// Spell checking, live and by dialog, and the thesaurus.
class TSpellingCommands : public TCommandGroup {
public:
    /// A message switches spell checking off and says why.
    TSpellingCommands(const TCommandContext& context, const QString& dictDir, const QString& noSpellCheckMsg);

    bool AutoSpellCheck() const { return FActions["acAutoSpellCheck"]->isChecked(); }
    void SetAutoSpellCheck(bool automatic);

    /// Offers what can be done about a misspelled word at the caret, if there is one.
    void AddCorrectionsTo(QMenu& menu);

private:
    void ToggleAutoSpellCheck();
    bool CheckDictionary() const;
    void CheckSpelling();
    void LookUpWord();

    std::shared_ptr<TSpellChecker> FChecker;
    TThesaurus FThesaurus;
    QString FNoSpellCheckMsg;
};
