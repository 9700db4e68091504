#include "publishing/options/OptionRecords.h"

#include "components/choosers/IconButton.h"
#include "components/lists/ListViewEdit.h"
#include "components/lists/ListViewSorter.h"
#include "foundation/widgets/ListEditing.h"
#include "foundation/widgets/ListViews.h"
#include "menu/controls/EditExtStr.h"
#include "publishing/DialogParts.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QHeaderView>
#include <QShortcut>

TRecordFault Refusal(TEditExtStr* field, const QString& reason) {
    return {field, "Änderungen konnten nicht übernommen werden!\r\n" + reason};
}

TOptionRecords::TOptionRecords(TRecordKind kind, const TOptionRows& rows)
    : FKind(std::move(kind)), FList(Named(FKind.ListName, new QTreeWidget)), FEditor(new TListViewEdit(FList)) {
    QStringList columns;
    for (const TEditExtStr* field : FKind.Fields)
        columns += field->Caption();
    FList->setHeaderLabels(columns);
    FList->setRootIsDecorated(false);
    FList->header()->setSectionResizeMode(QHeaderView::Stretch);
    for (const QStringList& cells : rows)
        new QTreeWidgetItem(FList, cells);
    new QShortcut(QKeySequence::Delete, FList, FEditor, &TListViewEdit::Delete, Qt::WidgetShortcut);

    auto* fields = new QHBoxLayout;
    for (TEditExtStr* field : FKind.Fields) {
        fields->addWidget(field, 1);
        connect(field, &TEditExtStr::OnChange, FEditor, [this] { FEditor->SetChanged(true); });
    }
    setLayout(Column({Row({FList, CreateOrderButtons()}), fields, CreateRecordButtons()}));
    layout()->setContentsMargins({});
    ConnectEditor();
    FEditor->SelectItemInit();
}

TOptionRows TOptionRecords::Rows() const {
    TOptionRows rows;
    for (QTreeWidgetItemIterator row(FList); *row; ++row)
        rows += QStringList{(*row)->text(0)} + ListItemSubItems(**row);
    return rows;
}

bool TOptionRecords::PostAskIfChanged() {
    return FEditor->PostAskIfChanged(FList->selectedItems().value(0));
}

QLayout* TOptionRecords::CreateOrderButtons() {
    QToolButton* up = CreateIconButton("btnUp", "Nach oben", "go-up");
    QToolButton* down = CreateIconButton("btnDown", "Nach unten", "go-down");
    const auto enable = [this, up, down] {
        up->setEnabled(CanMoveListItemsUp(*FList));
        down->setEnabled(CanMoveListItemsDown(*FList));
    };
    connect(up, &QToolButton::clicked, this, [this] { MoveListItemsUp(*FList); });
    connect(down, &QToolButton::clicked, this, [this] { MoveListItemsDown(*FList); });
    QBoxLayout* column = Column({up, down});
    QList<QToolButton*> buttons = {up, down};
    if (FKind.Sortable) {
        buttons += CreateIconButton("btnSort", "Felder sortieren", "view-sort-ascending");
        connect(buttons.last(), &QToolButton::clicked, this, &TOptionRecords::Sort);
        column->addWidget(buttons.last());
    }
    column->addStretch();

    for (QToolButton* button : buttons)
        connect(button, &QToolButton::clicked, this, enable);
    connect(FList, &QTreeWidget::itemSelectionChanged, this, enable);
    connect(FEditor, &TListViewEdit::OnAfterDelete, this, enable);
    enable();
    return column;
}

QLayout* TOptionRecords::CreateRecordButtons() {
    QPushButton* post = Button(
        "btnPost", "Speichern", [this] { FEditor->Post(); }, "document-save");
    QPushButton* cancel = Button(
        "btnDiscard", "Verwerfen", [this] { FEditor->Cancel(); }, "edit-undo");
    QPushButton* remove = Button(
        "btnDelete", FKind.DeleteCaption, [this] { FEditor->Delete(); }, "edit-delete");
    connect(FEditor, &TListViewEdit::OnEnablePost, post, &QWidget::setEnabled);
    connect(FEditor, &TListViewEdit::OnEnableCancel, cancel, &QWidget::setEnabled);
    connect(FEditor, &TListViewEdit::OnEnableDelete, remove, &QWidget::setEnabled);
    return Row({Button(
                    "btnNew", "Neu", [this] { FEditor->New(); }, "list-add"),
                post, cancel, remove, Stretch});
}

void TOptionRecords::ConnectEditor() {
    connect(FEditor, &TListViewEdit::OnNew, this, [this](bool calledByUser) {
        ShowRecord(nullptr);
        if (calledByUser)
            FKind.Fields.first()->setFocus();
    });
    connect(FEditor, &TListViewEdit::OnSelectItem, this, &TOptionRecords::ShowRecord);
    connect(FEditor, &TListViewEdit::OnPost, this, [this](QTreeWidgetItem* row) {
        // A pasted tab would be read back as the end of the cell.
        for (int column = 0; column < FKind.Fields.size(); ++column)
            row->setText(column, FKind.Fields[column]->Value().replace(u'\t', u' '));
    });
    FEditor->OnPostCheck = [this](QTreeWidgetItem* row) { return CheckRecord(row); };
    FEditor->OnPostQuery = [this](QTreeWidgetItem*) {
        return Confirm(Format(FKind.SaveQuestion, FKind.Fields.first()->Value()));
    };
    FEditor->OnDeleteQuery = [this](QTreeWidgetItem* row) {
        return Confirm(Format(FKind.DeleteQuestion, row->text(0)));
    };
}

void TOptionRecords::ShowRecord(const QTreeWidgetItem* row) {
    for (int column = 0; column < FKind.Fields.size(); ++column)
        FKind.Fields[column]->SetValue(row ? row->text(column) : QString());
}

bool TOptionRecords::CheckRecord(QTreeWidgetItem* row) {
    TEditExtStr* key = FKind.Fields.first();
    std::optional<TRecordFault> fault = FKind.Check();
    if (!fault && !FEditor->IsUnique(ListViewIndexOfCaption(*FList, key->Value()), row))
        fault = Refusal(key, Format("Ein Eintrag mit dem Namen \"%s\" existiert bereits. Bitte wählen Sie einen "
                                    "anderen Namen.",
                                    key->Value()));
    if (!fault)
        return true;
    ShowError(fault->Message);
    fault->Field->setFocus();
    return false;
}

void TOptionRecords::Sort() {
    if (!Confirm("Einträge von A bis Z sortieren?"))
        return;
    // Only for this once: the order is the author's, so a click on the header must not change it.
    TListViewSorter sorter(FList);
    sorter.Sort(0, sdAscending);
    sorter.RemoveSortColImg();
}
