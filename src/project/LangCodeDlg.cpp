#include "project/LangCodeDlg.h"

#include "components/lists/ListViewSorter.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/system/Languages.h"
#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/ListViews.h"
#include "toolkit/text/Format.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr QSize DefaultSize(460, 480);

} // namespace

TLangCodeDlg::TLangCodeDlg(const QString& lngCodes, bool multiSelect, QWidget* parent)
    : QDialog(parent), FMultiSelect(multiSelect),
      FSelected(lngCodes.toLower().remove(u' ').split(u',', Qt::SkipEmptyParts)), FFilter(new QLineEdit),
      FList(new QTreeWidget), FSorter(new TListViewSorter(FList)), FCount(new QLabel) {
    setWindowTitle("Sprachcode auswählen");
    FillLanguageList(FLngCodesList);
    FSelected.removeDuplicates();

    FList->setObjectName("lvLng");
    FList->setHeaderLabels({"Sprachcode", "Sprache"});
    FList->setRootIsDecorated(false);
    FSorter->SetToggleDirection(true);
    FCount->setObjectName("lSelCount");
    if (multiSelect) {
        connect(FList, &QTreeWidget::itemChanged, this, &TLangCodeDlg::CheckChanged);
    } else {
        connect(FList, &QTreeWidget::itemSelectionChanged, this, &TLangCodeDlg::SelectionChanged);
        connect(FList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    }

    auto* buttons = CreateOkCancel(*this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FCount);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(multiSelect ? "Wählen Sie keine, eine oder mehrere Sprachen aus."
                                             : "Wählen Sie keine oder genau eine Sprache aus."));
    layout->addLayout(CreateFilterRow());
    layout->addWidget(FList);
    layout->addLayout(bottom);
    resize(DefaultSize);
    Fill();
}

QString TLangCodeDlg::LngCodes() const {
    QStringList codes = FSelected;
    codes.sort();
    return codes.join(u',');
}

QLayout* TLangCodeDlg::CreateFilterRow() {
    FFilter->setObjectName("eFilter");
    FFilter->setPlaceholderText("Suchen");
    FFilter->setClearButtonEnabled(true);
    connect(FFilter, &QLineEdit::textChanged, this, &TLangCodeDlg::Fill);

    auto* own = new QToolButton;
    own->setObjectName("btnOwnCode");
    own->setText("...");
    own->setToolTip("Aktuell genutzten Sprachcode suchen");
    connect(own, &QToolButton::clicked, this, [this] { FFilter->setText(GetLocaleString(liLanguageCode)); });

    auto* row = new QHBoxLayout;
    row->addWidget(FFilter);
    row->addWidget(own);
    if (!FMultiSelect)
        return row;
    for (const bool check : {true, false}) {
        auto* button = new QPushButton(check ? "Alle" : "Keine");
        button->setObjectName(check ? "btnAll" : "btnNone");
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, check] { CheckAll(check); });
        row->addWidget(button);
    }
    return row;
}

void TLangCodeDlg::Fill() {
    const QSignalBlocker filling(FList);
    const QString filter = FFilter->text();
    FList->clear();
    FSorter->RemoveSortColImg();
    QTreeWidgetItem* firstChosen = nullptr;
    for (const auto& [code, name] : FLngCodesList) {
        if (!code.contains(filter, Qt::CaseInsensitive) && !name.contains(filter, Qt::CaseInsensitive))
            continue;
        auto* row = new QTreeWidgetItem(FList, {code, name});
        const bool chosen = FSelected.contains(code);
        if (FMultiSelect)
            row->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
        if (chosen && !firstChosen)
            firstChosen = row;
    }
    if (firstChosen && !FMultiSelect)
        FList->setCurrentItem(firstChosen);
    FList->scrollToItem(firstChosen, QAbstractItemView::PositionAtTop);
    ShowCount();
}

void TLangCodeDlg::CheckChanged(const QTreeWidgetItem* row) {
    FSelected.removeAll(row->text(0));
    if (row->checkState(0) == Qt::Checked)
        FSelected += row->text(0);
    ShowCount();
}

void TLangCodeDlg::SelectionChanged() {
    FSelected.clear();
    for (const QTreeWidgetItem* row : FList->selectedItems())
        FSelected += row->text(0);
    ShowCount();
}

void TLangCodeDlg::CheckAll(bool check) {
    ListViewUncheckAll(*FList);
    FSelected.clear();
    if (check)
        ListViewCheckAll(*FList);
    ShowCount();
}

void TLangCodeDlg::ShowCount() {
    const qsizetype count = FMultiSelect ? FSelected.size() : FList->selectedItems().size();
    FCount->setText(Format("%s ausgewählt", Format("%d %s", count, count == 1 ? "Sprache" : "Sprachen")));
}

std::optional<QString> ChooseLanguageCodes(const QString& iniName, const QString& lngCodes, bool multiSelect,
                                           QWidget* parent) {
    TLangCodeDlg dialog(lngCodes, multiSelect, parent);
    (new TWndStateSaver(&dialog))->IniName = iniName;
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.LngCodes()) : std::nullopt;
}
