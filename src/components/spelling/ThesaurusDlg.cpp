#include "components/spelling/ThesaurusDlg.h"

#include "components/spelling/SpellChecker.h"
#include "components/spelling/Thesaurus.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TThesaurusDlg::TThesaurusDlg(TThesaurus& thesaurus, TSpellChecker& checker, QWidget* parent)
    : QDialog(parent), FThesaurus(thesaurus), FChecker(checker), FWord(new QLineEdit), FMeaningList(new QListWidget),
      FSynonymList(new QListWidget), FReplacement(new QLineEdit) {
    setWindowTitle("Thesaurus");
    FReplacement->setObjectName("eReplacement");
    CreateLayout();
    connect(FWord, &QLineEdit::textEdited, this, &TThesaurusDlg::Lookup);
    connect(FMeaningList, &QListWidget::currentRowChanged, this, &TThesaurusDlg::ShowMeaning);
    connect(FSynonymList, &QListWidget::currentTextChanged, this,
            [this](const QString& synonym) { FReplacement->setText(WithoutRemarks(synonym)); });
    connect(FSynonymList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TThesaurusDlg::CreateLayout() {
    auto* grid = new QGridLayout(this);
    const auto add = [grid](const QString& caption, QWidget* field, int row, int column) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row + 1, column);
    };
    add("&Wort:", FWord, 0, 0);
    add("&Bedeutungen:", FMeaningList, 2, 0);
    add("&Synonyme:", FSynonymList, 2, 1);
    add("Ersetzen &durch:", FReplacement, 0, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* replace = buttons->addButton("&Ersetzen", QDialogButtonBox::AcceptRole);
    replace->setEnabled(false);
    connect(FReplacement, &QLineEdit::textChanged, replace,
            [replace](const QString& text) { replace->setEnabled(!text.isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, grid->rowCount(), 0, 1, 2);
}

void TThesaurusDlg::Lookup(const QString& word) {
    if (FWord->text() != word)
        FWord->setText(word);
    FMeaningList->clear();
    FMeanings = FThesaurus.Lookup(word.trimmed());
    if (FMeanings.isEmpty())
        for (const QString& stem : FChecker.Stems(word.trimmed()))
            FMeanings += FThesaurus.Lookup(stem);

    for (const QStringList& synonyms : std::as_const(FMeanings))
        FMeaningList->addItem(synonyms.first());
    FMeaningList->setCurrentRow(0);
    if (FMeanings.isEmpty() && !word.isEmpty())
        (new QListWidgetItem("(nicht gefunden)", FMeaningList))->setFlags(Qt::NoItemFlags);
}

QString TThesaurusDlg::Replacement() const {
    return FReplacement->text();
}

void TThesaurusDlg::ShowMeaning(int index) {
    FSynonymList->clear();
    for (const QString& synonym : FMeanings.value(index))
        if (WithoutRemarks(synonym) != FWord->text())
            FSynonymList->addItem(synonym);
    FSynonymList->setCurrentRow(0);
}
