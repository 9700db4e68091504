#include "entries/fields/FelderDlg.h"

#include "components/choosers/IconButton.h"
#include "components/lists/ListViewEdit.h"
#include "components/lists/ListViewSorter.h"
#include "entries/fields/FieldForm.h"
#include "entries/fields/FieldTypeIcon.h"
#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/ListEditing.h"
#include "foundation/widgets/ListViews.h"
#include "foundation/widgets/SizeGrip.h"
#include "project/Defaults.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

enum TColumn { CaptionColumn, NameColumn, TypeColumn };

constexpr int HelpContext = 242;
constexpr int FieldIDRole = Qt::UserRole;
constexpr QSize DefaultSize(880, 500);
constexpr int NameColumnWidth = 125;
constexpr int TypeColumnWidth = 100;

void ShowField(QTreeWidgetItem& row, const TJixField& field) {
    row.setIcon(CaptionColumn, FieldTypeIcon(field.FieldType));
    row.setText(CaptionColumn, field.Caption);
    row.setText(NameColumn, field.Name);
    row.setText(TypeColumn, FieldTypeCaption(field.FieldType));
}

} // namespace

TFelderDlg::TFelderDlg(TJixFieldList fields, QWidget* parent)
    : QDialog(parent), FFields(std::move(fields)), FList(new QTreeWidget), FController(new TListViewEdit(FList)),
      FForm(new TFieldForm), FCount(new QLabel), FUp(CreateIconButton("btnFieldUp", "Feld nach oben", "go-up")),
      FDown(CreateIconButton("btnFieldDown", "Feld nach unten", "go-down")) {
    setWindowTitle("Felder festlegen");
    SetHelpContext(*this, HelpContext);
    resize(DefaultSize);

    auto* buttons = CreateOkCancel(*this);
    AddHelpButton(*buttons);

    auto* sides = new QHBoxLayout;
    sides->addLayout(CreateListSide(), 3);
    sides->addLayout(CreateFormSide(), 2);
    auto* page = new QVBoxLayout(this);
    page->addLayout(sides, 1);
    page->addWidget(buttons);
    new TSizeGrip(this);

    for (const auto& field : FFields)
        RegisterField(*field, *new QTreeWidgetItem(FList));
    ConnectController();
    FController->SelectItemInit();
    ListViewSelectNear(*FList, 0);
}

QLayout* TFelderDlg::CreateListSide() {
    FList->setObjectName("lvFields");
    FList->setHeaderLabels({"Beschriftung", "Name", "Art"});
    FList->setRootIsDecorated(false);
    FList->header()->setStretchLastSection(false);
    FList->header()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);
    FList->setColumnWidth(NameColumn, NameColumnWidth);
    FList->setColumnWidth(TypeColumn, TypeColumnWidth);
    FCount->setObjectName("lFieldCnt");
    new QShortcut(QKeySequence::Delete, FList, FController, &TListViewEdit::Delete, Qt::WidgetShortcut);

    auto* sorter = new TListViewSorter(FList);
    sorter->SetToggleDirection(true);
    connect(sorter, &TListViewSorter::OnAfterSort, this, &TFelderDlg::TakeOrderFromRows);

    QToolButton* defaults = CreateIconButton("btnDefaultFields", "Standard-Felder hinzufügen", "view-form");
    connect(defaults, &QToolButton::clicked, this, &TFelderDlg::AddDefaults);
    connect(FUp, &QToolButton::clicked, this, [this] { MoveRow(true); });
    connect(FDown, &QToolButton::clicked, this, [this] { MoveRow(false); });

    auto* bar = new QHBoxLayout;
    bar->addWidget(FCount, 1);
    for (QToolButton* button : {FUp, FDown, defaults})
        bar->addWidget(button);
    auto* side = new QVBoxLayout;
    side->addWidget(FList, 1);
    side->addLayout(bar);
    return side;
}

QLayout* TFelderDlg::CreateFormSide() {
    auto* bar = new QHBoxLayout;
    const auto add = [&](const char* name, const QString& caption, auto command) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, FController, command);
        bar->addWidget(button);
        return button;
    };
    add("btnNew", "&Neu", &TListViewEdit::New);
    const std::pair<QPushButton*, void (TListViewEdit::*)(bool)> followers[] = {
        {add("btnPost", "&Speichern", &TListViewEdit::Post), &TListViewEdit::OnEnablePost},
        {add("btnCancel", "&Verwerfen", &TListViewEdit::Cancel), &TListViewEdit::OnEnableCancel},
        {add("btnDelete", "&Löschen", &TListViewEdit::Delete), &TListViewEdit::OnEnableDelete}};
    for (const auto& [button, signal] : followers) {
        button->setEnabled(false);
        connect(FController, signal, button, &QWidget::setEnabled);
    }

    auto* side = new QVBoxLayout;
    side->addWidget(FForm, 1);
    side->addLayout(bar);
    return side;
}

void TFelderDlg::ConnectController() {
    FController->OnPostCheck = [this](QTreeWidgetItem* row) { return FForm->Check(FFields, FieldOf(row)); };
    FController->OnPostQuery = [this](QTreeWidgetItem*) {
        return Confirm(Format("Möchten Sie das geänderte Feld \"%s\" speichern?", FForm->Name()));
    };
    FController->OnDeleteQuery = [this](QTreeWidgetItem* row) { return AskDelete(row); };

    connect(FForm, &TFieldForm::OnChange, this, [this] { FController->SetChanged(true); });
    connect(FController, &TListViewEdit::OnPost, this, &TFelderDlg::PostRow);
    connect(FController, &TListViewEdit::OnItemsCountChanged, this, &TFelderDlg::ShowPosition);
    connect(FList, &QTreeWidget::itemSelectionChanged, this, &TFelderDlg::ShowPosition);
    connect(FController, &TListViewEdit::OnDelete, this, [this](auto* row) { FFields.Remove(FieldOf(row)); });
    connect(FController, &TListViewEdit::OnSelectItem, this, [this](auto* row) { FForm->Load(*FieldOf(row)); });
    connect(FController, &TListViewEdit::OnNew, this, [this](bool calledByUser) {
        FForm->Load({});
        if (calledByUser)
            FForm->setFocus();
    });
}

void TFelderDlg::accept() {
    if (!FController->PostAskIfChanged())
        return;
    const TModalResult answer = MessageDlg(
        "ACHTUNG: Änderungen an den Feldern werden auf alle vorhanden Daten im aktuellen Projekt angewendet. Wenn Sie "
        "z.B. ein Feld gelöscht haben, wird aus jedem Eintrag dieses Feld mitsamt den Daten unwiederruflich entfernt! "
        "Möchten Sie die neue Feldstruktur wirklich in das aktuelle Projekt übernehmen?",
        mtWarning, {mrYes, mrNo, mrAbort});
    if (answer == mrYes || answer == mrNo)
        done(answer == mrYes ? mrOk : mrNo);
}

void TFelderDlg::reject() {
    const bool changed = FController->Changed() || FController->ChangedAnyTime;
    if (!changed || Confirm("Fenster schließen und Änderungen an der Feldstruktur verwerfen?", mtWarning))
        QDialog::reject();
}

TJixField* TFelderDlg::FieldOf(const QTreeWidgetItem* row) const {
    const QVariant id = row ? row->data(CaptionColumn, FieldIDRole) : QVariant();
    return id.isValid() ? FFields.GetItem(FFields.IndexOfID(id.toInt())) : nullptr;
}

void TFelderDlg::RegisterField(TJixField& field, QTreeWidgetItem& row) {
    field.ID = ++FMaxFieldID;
    row.setData(CaptionColumn, FieldIDRole, field.ID);
    ShowField(row, field);
}

void TFelderDlg::PostRow(QTreeWidgetItem* row) {
    if (!FieldOf(row))
        RegisterField(*FFields.GetItem(FFields.Add(std::make_unique<TJixField>())), *row);
    FForm->Store(*FieldOf(row));
    ShowField(*row, *FieldOf(row));
}

bool TFelderDlg::AskDelete(const QTreeWidgetItem* row) const {
    const TJixField& field = *FieldOf(row);
    if (field.System) {
        ShowError(Format("Das Feld \"%s\" ist ein Systemfeld und kann nicht gelöscht werden!", field.Caption));
        return false;
    }
    return Confirm(Format("Feld \"%s\" unwiederbringlich löschen?\r\n\r\n"
                          "ACHTUNG: Die Daten dieses Feldes werden bei allen Lumid-Einträgen gelöscht.",
                          field.Caption));
}

void TFelderDlg::AddDefaults() {
    if (!Confirm("Standard-Felder hinzufügen?"))
        return;
    const int firstNew = FFields.Count();
    AddDefaultFields(FFields);
    for (int index = firstNew; index < FFields.Count(); ++index) {
        // In the nodes, the place that it was given still holds another field's values.
        FFields.GetItem(index)->DataIdx = -1;
        RegisterField(*FFields.GetItem(index), *new QTreeWidgetItem(FList));
    }
    FController->ChangedAnyTime = true;
    ShowPosition();
}

void TFelderDlg::MoveRow(bool up) {
    if (up ? MoveListItemsUp(*FList) : MoveListItemsDown(*FList))
        TakeOrderFromRows();
}

void TFelderDlg::TakeOrderFromRows() {
    for (int row = 0; row < FList->topLevelItemCount(); ++row)
        FFields.Exchange(row, FFields.IndexOf(FieldOf(FList->topLevelItem(row))));
    FController->ChangedAnyTime = true;
    ShowPosition();
}

void TFelderDlg::ShowPosition() {
    const int row = ListViewFirstSelected(*FList);
    const int count = FList->topLevelItemCount();
    FCount->setText(row < 0 ? Format("%d Felder", count) : Format("Feld %d/%d", row + 1, count));
    FUp->setEnabled(CanMoveListItemsUp(*FList));
    FDown->setEnabled(CanMoveListItemsDown(*FList));
}
