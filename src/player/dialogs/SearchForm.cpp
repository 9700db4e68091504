#include "player/dialogs/SearchForm.h"

#include "foundation/settings/IniLists.h"
#include "foundation/text/SmallValues.h"
#include "foundation/widgets/SystemFont.h"
#include "player/dialogs/HeadlineForm.h"
#include "player/dialogs/SearchDlg.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int MinimumWidth = 353;
constexpr int IconSize = 16;
constexpr int MaxHistory = 8;
constexpr char SearchTextCaption[] = "Suchtext";

} // namespace

TSearchForm::TSearchForm(TSearchDlg& searchDlg, QWidget* parent) : QDialog(parent), FSearchDlg(searchDlg) {
    SetFormSystemFont(*this);
    setWindowTitle(searchDlg.Caption.isEmpty() ? Verb() : searchDlg.Caption);

    auto* layout = new QVBoxLayout(this);
    CreateInputs(*layout);
    CreateOptions(*layout);
    CreateInfo(*layout);
    CreateButtons(*layout);
    setFixedSize(sizeHint().expandedTo({MinimumWidth, 0}));

    connect(FSearchText, &QComboBox::editTextChanged, this, &TSearchForm::StartAnew);
    connect(FSearchIn, &QComboBox::currentIndexChanged, this, &TSearchForm::StartAnew);
    connect(FFromSelection, &QCheckBox::toggled, this, [this] { FNewSearch = true; });
    FSearchText->setFocus();
    FSearchText->lineEdit()->selectAll();
}

void TSearchForm::CreateInputs(QVBoxLayout& layout) {
    FSearchIn = new QComboBox;
    FSearchIn->setObjectName("cbSearchIn");
    FSearchIn->addItems(FSearchDlg.SearchIn);
    FSearchIn->setCurrentIndex(FSearchDlg.FSearchInIndex);

    FSearchText = new QComboBox;
    FSearchText->setObjectName("cbSearch");
    FSearchText->setEditable(true);
    FSearchText->setCompleter(nullptr);
    FSearchText->setInsertPolicy(QComboBox::NoInsert);
    FSearchText->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FSearchText->addItems(FSearchDlg.FSearchMRU);

    auto* rows = new QFormLayout;
    layout.addLayout(rows);
    rows->addRow("Suchen in", FSearchIn);
    rows->addRow(SearchTextCaption, FSearchText);
    rows->addRow(QString(), new QLabel("Die Groß-/Kleinschreibung wird nicht beachtet."));
    rows->setRowVisible(FSearchIn, FSearchIn->count() > 0);
}

void TSearchForm::CreateOptions(QVBoxLayout& layout) {
    FFromSelection = new QCheckBox("Suche an Cursorposition beginnen");
    FFromSelection->setObjectName("cbFromSelection");
    FFromSelection->setChecked(FSearchDlg.FSearchFromSelection);
    layout.addWidget(FFromSelection);
    FFromSelection->setVisible(FSearchDlg.ShowFromSelection && !FSearchDlg.Filter);

    for (const QString& caption : FSearchDlg.Options) {
        auto* option = new QCheckBox(caption);
        option->setChecked(FSearchDlg.OptionsValues.GetValueDef(int(FOptions.size()), false));
        layout.addWidget(option);
        FOptions.append(option);
    }
}

void TSearchForm::CreateInfo(QVBoxLayout& layout) {
    FBar = new QProgressBar;
    FBar->setTextVisible(false);
    layout.addWidget(FBar);
    FBar->setVisible(FSearchDlg.ShowProgress);

    FInfoIcon = new QLabel;
    FInfoIcon->setFixedSize(IconSize, IconSize);
    FInfo = NewPlainLabel("lInfo");
    FInfo->setWordWrap(true);
    FInfo->setFixedHeight(2 * fontMetrics().lineSpacing());

    auto* row = new QHBoxLayout;
    row->addWidget(FInfoIcon);
    row->addWidget(FInfo, 1);
    layout.addLayout(row);
}

void TSearchForm::CreateButtons(QVBoxLayout& layout) {
    auto* row = new QHBoxLayout;
    layout.addLayout(row);
    row->addStretch();
    const auto add = [&](const char* name, const QString& caption, auto onClick) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, onClick);
        row->addWidget(button);
        return button;
    };

    if (FSearchDlg.Filter) {
        add("btnFilterShowAll", "Alle", [this] {
            FSearchText->clearEditText();
            Search();
        });
    }
    FSearch = add("btnSearch", Verb(), &TSearchForm::Search);
    FSearch->setDefault(true);
    add("btnClose", "Schließen", &QDialog::reject);
    if (FSearchDlg.HelpBtn)
        add("btnHelp", "&Hilfe", &TSearchForm::ShowHelp);
}

QString TSearchForm::Verb() const {
    return FSearchDlg.Filter ? "Filtern" : "Suchen";
}

void TSearchForm::StartAnew() {
    FSearch->setText(Verb());
    SetInfo({});
    FNewSearch = true;
}

void TSearchForm::Search() {
    const QString text = FSearchText->currentText();
    if (text.isEmpty() && !FSearchDlg.Filter)
        return ShowError(Format("Bitte geben Sie unter \"%s\" einen Suchtext an.", SearchTextCaption));
    if (!FSearchDlg.OnSearch)
        return;

    SetInfo({});
    StoreOptions();
    FSearchDlg.NewSearch = FNewSearch;
    const TSearchPart start = FFromSelection->isChecked() ? ssFromSel : ssFromFirst;
    const TSearchResult result = FSearchDlg.OnSearch(text, FSearchIn->currentText(), FNewSearch ? start : ssGoOn);

    // First, since reordering the history passes for a change of the text.
    AddToHistory(*FSearchText, text, MaxHistory);
    FFound = result.Found;
    FNewSearch = !FFound;
    ShowOutcome(result);
    if (FFound)
        emit FSearchDlg.OnFound();
}

void TSearchForm::ShowOutcome(const TSearchResult& result) {
    FSearch->setText(result.Found && !FSearchDlg.Filter ? "Weitersuchen" : Verb());
    if (!result.Found) {
        SetInfo("Suchbegriff nicht gefunden.", Icon("status/22/dialog-warning"));
        QApplication::beep();
    } else if (result.EndReached) {
        SetInfo("Das Ende wurde erreicht. Die Suche wurde am Anfang forgesetzt.", Icon("dialog-information"));
    }
}

void TSearchForm::SetInfo(const QString& text, const QIcon& icon) {
    FInfo->setText(text);
    FInfoIcon->setPixmap(icon.pixmap(IconSize));
}

void TSearchForm::ShowProgress(qint64 position, qint64 max) {
    if (max > 0)
        FBar->setValue(int(RoundAway(double(position) * FBar->maximum() / max)));
}

void TSearchForm::ShowHelp() {
    QString help = "Mehrere Suchbegriffe werden durch ein Leerzeichen getrennt (Beispiel: Begriff1 Begriff2). Die "
                   "Suchbegriffe können in beliebiger Reihenfolge angegeben werden. Wenn im Suchbegriff Leerzeichen "
                   "enthalten sind, muss der Suchbegriff in doppelte Anführungsstriche eingeschlossen werden "
                   "(Beispiel: \"Begriff aus vier Wörtern\").";
    if (FSearchDlg.Filter) {
        help += CRLF + CRLF +
                Format("Alle Daten werden angezeigt wenn das Feld \"%s\" leer bleibt und der Schalter \"%s\" geklickt "
                       "wird.",
                       SearchTextCaption, FSearch->text());
    }
    ShowInfo(help);
}

void TSearchForm::StoreOptions() {
    for (int i = 0; i < FOptions.size(); ++i)
        FSearchDlg.OptionsValues.SetValueAlways(i, FOptions[i]->isChecked(), false);
}

void TSearchForm::done(int result) {
    StoreOptions();
    FSearchDlg.FSearchMRU.clear();
    for (int i = 0; i < FSearchText->count(); ++i)
        FSearchDlg.FSearchMRU.append(FSearchText->itemText(i));
    FSearchDlg.FSearchInIndex = std::max(FSearchIn->currentIndex(), 0);
    FSearchDlg.FSearchInField = FSearchIn->currentText();
    FSearchDlg.FSearchFromSelection = FFromSelection->isChecked();
    QDialog::done(result);
}
