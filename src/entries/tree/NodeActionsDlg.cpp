#include "entries/tree/NodeActionsDlg.h"

#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/HelpSystem.h"
#include "menu/model/JixInfo.h"
#include "toolkit/text/Format.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int HelpContext = 243;
constexpr std::pair<TJixCommand, const char*> Commands[] = {
    {coNone, "(keine)"},
    {coPagesShowTab, "Seiten: Reiter anzeigen"},
    {coPagesHideTab, "Seiten: Reiter verbergen"},
    {coPagesEnableTab, "Seiten: Reiter aktivieren"},
    {coPagesDisableTab, "Seiten: Reiter deaktivieren"},
    {coPagesActivateTab, "Seiten: Reiter auswählen"},
};

constexpr int CommandColumn = 0;
constexpr int CommandRole = Qt::UserRole;
constexpr int CommandColumnWidth = 145;
constexpr int LeastRows = 9;
constexpr QSize DefaultSize(580, 440);

TJixCommand CommandOf(const QTableWidgetItem& cell) {
    return TJixCommand(cell.data(CommandRole).toInt());
}

} // namespace

TNodeActionsDlg::TNodeActionsDlg(const TStringTable& script, int nodeCount, QWidget* parent)
    : QDialog(parent), FCommands(new QComboBox), FGrid(new QTableWidget), FDataChanged(nodeCount > 1) {
    SetHelpContext(*this, HelpContext);
    resize(DefaultSize);
    FCommands->setObjectName("cbCommands");
    for (const auto& [command, caption] : Commands)
        FCommands->addItem(caption, int(command));
    FillGrid(script);

    auto* warning = new QLabel(Format("ACHTUNG: Änderungen wirken sich auf %d Einträge/Kategorien aus.", nodeCount));
    warning->setObjectName("lMultiNodes");
    auto* buttons = CreateOkCancel(*this);
    AddHelpButton(*buttons);
    auto* choice = new QFormLayout;
    choice->addRow("&Aktion der gewählten Zeile:", FCommands);

    auto* page = new QVBoxLayout(this);
    page->addLayout(choice);
    page->addWidget(FGrid, 1);
    page->addWidget(warning);
    page->addWidget(buttons);
    warning->setVisible(nodeCount > 1);

    connect(FCommands, &QComboBox::activated, this, &TNodeActionsDlg::CommandChosen);
    connect(FGrid, &QTableWidget::currentCellChanged, this, &TNodeActionsDlg::ShowCommandOfRow);
    connect(FGrid, &QTableWidget::itemChanged, this, [this] { FDataChanged = true; });
    FGrid->setCurrentCell(0, CommandColumn);
}

void TNodeActionsDlg::FillGrid(const TStringTable& script) {
    const QStringList headings = {"Aktionen", "Seiten-Objekt", "Seitennummern", "Option"};
    FGrid->setObjectName("gridActions");
    FGrid->setColumnCount(int(headings.size()));
    FGrid->setRowCount(std::max(script.Count(), LeastRows));
    FGrid->setHorizontalHeaderLabels(headings);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setTabKeyNavigation(false);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FGrid->horizontalHeader()->setSectionResizeMode(CommandColumn, QHeaderView::Interactive);
    FGrid->setColumnWidth(CommandColumn, std::max(CommandColumnWidth, FCommands->sizeHint().width()));

    for (int row = 0; row < FGrid->rowCount(); ++row) {
        const TJixCommand command = StrToCommand(script.GetCell(CommandColumn, row), coNone);
        auto* cell =
            new QTableWidgetItem(command == coNone ? "" : FCommands->itemText(FCommands->findData(int(command))));
        cell->setData(CommandRole, int(command));
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        FGrid->setItem(row, CommandColumn, cell);
        for (int column = CommandColumn + 1; column < FGrid->columnCount(); ++column)
            FGrid->setItem(row, column, new QTableWidgetItem(script.GetCell(column, row)));
    }
}

TStringTable TNodeActionsDlg::Script() const {
    int rows = FGrid->rowCount();
    while (rows > 0 && FGrid->item(rows - 1, CommandColumn)->text().isEmpty())
        --rows;
    TStringTable script;
    for (int row = 0; row < rows; ++row) {
        QStringList cells = {CommandToStr(CommandOf(*FGrid->item(row, CommandColumn)))};
        for (int column = CommandColumn + 1; column < FGrid->columnCount(); ++column)
            cells += FGrid->item(row, column)->text();
        script.Add(cells);
    }
    return script;
}

void TNodeActionsDlg::ShowCommandOfRow() {
    if (const QTableWidgetItem* cell = FGrid->item(FGrid->currentRow(), CommandColumn))
        FCommands->setCurrentIndex(FCommands->findData(int(CommandOf(*cell))));
}

void TNodeActionsDlg::CommandChosen() {
    if (QTableWidgetItem* cell = FGrid->item(FGrid->currentRow(), CommandColumn)) {
        cell->setData(CommandRole, FCommands->currentData());
        cell->setText(FCommands->currentText());
        FDataChanged = true;
    }
}
