#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class TSpellChecker;
class TThesaurus;

/// Shows the meanings of a word with their synonyms, of which the user picks one.
class TThesaurusDlg : public QDialog {
    Q_OBJECT
public:
    /// The checker supplies the stem of an inflected word.
    TThesaurusDlg(TThesaurus& thesaurus, TSpellChecker& checker, QWidget* parent);

    void Lookup(const QString& word);
    QString Replacement() const;

private:
    void CreateLayout();
    void ShowMeaning(int index);

    TThesaurus& FThesaurus;
    TSpellChecker& FChecker;
    QLineEdit* FWord;
    QListWidget* FMeaningList;
    QListWidget* FSynonymList;
    QLineEdit* FReplacement;
    QList<QStringList> FMeanings;
};
