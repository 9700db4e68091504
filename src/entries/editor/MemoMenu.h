#pragma once

#include <QMenu>

class TActionList;
class TSpellChecker;

/// The popup menu of the long-text inputs: corrections for a misspelled word at the caret, then the edit commands.
class TMemoMenu : public QMenu {
    Q_OBJECT

public:
    TMemoMenu(const TActionList& actions, TSpellChecker& checker, QWidget* parent);

private:
    void Fill();
    void AddSuggestions();

    const TActionList& FActions;
    TSpellChecker& FChecker;
};
