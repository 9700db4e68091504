#pragma once

class QWidget;
class TSpellChecker;

/// Lets the user choose the dictionary, what is passed over, and their own words. Throws EInOutError.
void ShowSpellSetup(TSpellChecker& checker, QWidget* parent);
