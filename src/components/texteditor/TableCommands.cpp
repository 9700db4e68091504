#include "components/texteditor/TableCommands.h"

#include "components/texteditor/FormDlg.h"
#include "components/texteditor/Formatting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace {

constexpr int MaxNewRows = 200;
constexpr int MaxNewColumns = 30;
constexpr int MaxPadding = 50;

/// A border of the selected cells that can be switched by itself.
struct TBorderCommand {
    const char* Name;
    const char* Caption;
    const char* Icon;
    TCellSide Side;
};

constexpr TBorderCommand Borders[] = {
    {"acBorderLeft", "&Linker Rahmen", "format-border-set-left", sideLeft},
    {"acBorderTop", "&Oberer Rahmen", "format-border-set-top", sideTop},
    {"acBorderRight", "&Rechter Rahmen", "format-border-set-right", sideRight},
    {"acBorderBottom", "&Unterer Rahmen", "format-border-set-bottom", sideBottom},
};

int TableDepth(const QTextCursor& cursor) {
    int depth = 0;
    for (const QTextFrame* frame = cursor.currentFrame(); frame->parentFrame(); frame = frame->parentFrame())
        ++depth;
    return depth;
}

int WidthPercentOf(const QTextTableFormat& format) {
    return format.width().type() == QTextLength::PercentageLength ? qRound(format.width().rawValue()) : 0;
}

} // namespace

TTableCommands::TTableCommands(const TCommandContext& context) : TCommandGroup(context) {
    FActions.Add({"acInsertTable", "&Tabelle einfügen...", [this] { AskNewTable(); }, "insert-table"});
    const qsizetype first = FActions.All().size();
    FActions.AddAll({
        {"acColumnsLeft", "Spalte &links einfügen", [this] { Range().InsertColumns(false); },
         "edit-table-insert-column-left"},
        {"acColumnsRight", "Spalte &rechts einfügen", [this] { Range().InsertColumns(true); },
         "edit-table-insert-column-right"},
        {"acRowsAbove", "Zeile &oberhalb einfügen", [this] { Range().InsertRows(false); },
         "edit-table-insert-row-above"},
        {"acRowsBelow", "Zeile &unterhalb einfügen", [this] { Range().InsertRows(true); },
         "edit-table-insert-row-below"},
        {"acDeleteRows", "&Zeilen löschen", [this] { Range().DeleteRows(); }, "edit-table-delete-row"},
        {"acDeleteColumns", "&Spalten löschen", [this] { Range().DeleteColumns(); }, "edit-table-delete-column"},
        {"acDeleteTable", "Ta&belle löschen", [this] { Range().DeleteTable(); }, "delete_table"},
        {"acMergeCells", "Zellen &verbinden", [this] { Range().Merge(); }, "edit-table-cell-merge"},
        {"acSplitCells", "Zellen te&ilen", [this] { Range().Split(); }, "edit-table-cell-split"},
        {"acTableProperties", "Tabellen&eigenschaften...", [this] { EditProperties(); }},
    });
    AddBorderActions();
    FNeedTable = FActions.All().sliced(first);
}

void TTableCommands::AddBorderActions() {
    for (const TBorderCommand& border : Borders) {
        const auto toggle = [this, side = border.Side] { Range().SetBorder(side, !Range().HasBorder(side)); };
        FActions.Add({border.Name, border.Caption, toggle, border.Icon})->setCheckable(true);
    }
    FActions.AddAll({
        {"acBordersAll", "&Alle Rahmen", [this] { Range().SetAllBorders(true); }, "format-border-set-all"},
        {"acBordersNone", "&Keine Rahmen", [this] { Range().SetAllBorders(false); }, "format-border-set-none"},
    });
}

void TTableCommands::Update() {
    const TCellRange range = Range();
    const bool inTable = range.Table();
    for (QAction* action : std::as_const(FNeedTable))
        action->setEnabled(inTable);
    FActions["acInsertTable"]->setEnabled(TableDepth(FEditor.textCursor()) < MaxTableDepth);
    FActions["acMergeCells"]->setEnabled(inTable && range.CanMerge());
    FActions["acSplitCells"]->setEnabled(inTable && range.CanSplit());
    for (const TBorderCommand& border : Borders)
        FActions[border.Name]->setChecked(inTable && range.HasBorder(border.Side));
}

void TTableCommands::AskNewTable() {
    const TNewTable usual;
    TFormDlg dialog("Tabelle einfügen", Window());
    const auto* columns = dialog.AddNumber("seColumns", "&Spalten:", usual.Columns, {1, MaxNewColumns});
    const auto* rows = dialog.AddNumber("seRows", "&Zeilen:", usual.Rows, {1, MaxNewRows});
    const auto* width = dialog.AddNumber("seWidth", "&Breite:", usual.WidthPercent, {1, 100, "%"});
    const auto* borders = dialog.AddCheck("cbBorders", "Mit &Rahmen", usual.Borders);
    if (!dialog.Execute())
        return;
    QTextCursor cursor = FEditor.textCursor();
    cursor.clearSelection();
    InsertTable(cursor, {rows->value(), columns->value(), width->value(), borders->isChecked()});
    FEditor.setTextCursor(cursor);
}

void TTableCommands::EditProperties() {
    TCellRange range = Range();
    QTextTableFormat format = range.Table()->format();
    const int oldColumnWidth = qRound(range.ColumnWidth());

    TFormDlg dialog("Tabelleneigenschaften", Window());
    auto* width = dialog.AddNumber("seWidth", "&Breite der Tabelle:", WidthPercentOf(format), {0, 100, "%"});
    width->setSpecialValueText("Automatisch");
    const auto* alignment =
        dialog.AddChoice("cbAlignment", "&Ausrichtung:", format.alignment(),
                         {{"Links", Qt::AlignLeft}, {"Zentriert", Qt::AlignHCenter}, {"Rechts", Qt::AlignRight}});
    const auto* padding =
        dialog.AddNumber("sePadding", "&Innenabstand:", qRound(format.cellPadding()), {0, MaxPadding, "Pixel"});
    const auto* columnWidth = dialog.AddNumber("seColumnWidth", "Breite der &Spalte:", oldColumnWidth, {1, 100, "%"});
    const auto* vertical =
        dialog.AddChoice("cbVertical", "&Text in der Zelle:", range.Cells().first().format().verticalAlignment(),
                         {{"Oben", QTextCharFormat::AlignNormal},
                          {"Mitte", QTextCharFormat::AlignMiddle},
                          {"Unten", QTextCharFormat::AlignBottom}});
    const int oldVertical = vertical->currentIndex();
    if (!dialog.Execute())
        return;

    const TUndoStep step(FEditor.textCursor());
    if (width->value() != WidthPercentOf(format))
        format.setWidth(width->value() ? QTextLength(QTextLength::PercentageLength, width->value()) : QTextLength());
    format.setAlignment(Qt::Alignment(alignment->currentData().toInt()));
    format.setCellPadding(padding->value());
    range.Table()->setFormat(format);
    if (columnWidth->value() != oldColumnWidth)
        range.SetColumnWidth(columnWidth->value());
    if (vertical->currentIndex() != oldVertical)
        range.ChangeCells([&](QTextTableCellFormat& cell) {
            cell.setProperty(QTextFormat::TextVerticalAlignment, vertical->currentData());
        });
}
