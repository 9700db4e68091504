#include "components/spelling/SpellSetupDlg.h"

#include "components/spelling/SpellChecker.h"
#include "components/texteditor/FormDlg.h"
#include "menu/model/RichTextLinks.h"
#include "toolkit/BuildSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

void AddDictionaryLink(TFormDlg& dialog) {
    if (QString(BuildSettings::DictionariesUrl).isEmpty())
        return;
    auto* link = dialog.Add("lDictionaries", {}, new QLabel("<a href='#'>Wörterbücher laden und bearbeiten</a>"));
    QObject::connect(link, &QLabel::linkActivated, [] { OpenJumpTarget(BuildSettings::DictionariesUrl); });
}

} // namespace

void ShowSpellSetup(TSpellChecker& checker, QWidget* parent) {
    const TSpellSettings& settings = checker.Settings();
    TFormDlg dialog("Rechtschreibungs-Einstellungen", parent);

    auto* dictionary = dialog.Add("cbDictionary", "&Wörterbuch:", new QComboBox);
    dictionary->addItems(checker.InstalledDictionaries());
    if (dictionary->findText(settings.Dictionary) < 0)
        dictionary->addItem(settings.Dictionary);
    dictionary->setCurrentText(settings.Dictionary);
    AddDictionaryLink(dialog);

    const auto* upperCase =
        dialog.AddCheck("cbUpperCase", "Wörter in &Großbuchstaben ignorieren", settings.IgnoreUpperCase);
    const auto* digits = dialog.AddCheck("cbDigits", "Wörter mit &Ziffern ignorieren", settings.IgnoreWordsWithDigits);
    auto* words = dialog.Add("mUserWords", "&Eigene Wörter:", new QPlainTextEdit(settings.UserWords.join(u'\n')));
    words->setPlaceholderText("Ein Wort je Zeile");
    words->setTabChangesFocus(true);

    if (dialog.Execute())
        checker.SetSettings({dictionary->currentText(), upperCase->isChecked(), digits->isChecked(),
                             words->toPlainText().simplified().split(u' ', Qt::SkipEmptyParts)});
}
