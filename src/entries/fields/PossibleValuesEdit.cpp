#include "entries/fields/PossibleValuesEdit.h"

#include "components/choosers/IconButton.h"
#include "foundation/widgets/ListEditing.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int MaxValueLength = 250;

} // namespace

TPossibleValuesEdit::TPossibleValuesEdit(QWidget* parent)
    : QWidget(parent), FInput(new QLineEdit), FList(new QListWidget),
      FAdd(CreateIconButton("btnValueAdd", "Eintrag hinzufügen", "list-add")),
      FDelete(CreateIconButton("btnValueDelete", "Eintrag löschen", "list-remove")),
      FUp(CreateIconButton("btnValueUp", "Eintrag nach oben", "go-up")),
      FDown(CreateIconButton("btnValueDown", "Eintrag nach unten", "go-down")) {
    FInput->setObjectName("eFieldPosiValAdd");
    FInput->setMaxLength(MaxValueLength);
    FList->setObjectName("lbFieldPosiVal");
    setFocusProxy(FInput);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(FInput, 0, 0);
    grid->addWidget(FAdd, 0, 1);
    grid->addWidget(FList, 1, 0, 4, 1);
    grid->addWidget(FDelete, 1, 1);
    grid->addWidget(FUp, 2, 1);
    grid->addWidget(FDown, 3, 1);
    grid->setRowStretch(4, 1);

    connect(FAdd, &QToolButton::clicked, this, &TPossibleValuesEdit::AddValue);
    connect(FDelete, &QToolButton::clicked, this, &TPossibleValuesEdit::DeleteValue);
    connect(FUp, &QToolButton::clicked, this, [this] { MoveValue(-1); });
    connect(FDown, &QToolButton::clicked, this, [this] { MoveValue(1); });
    connect(FInput, &QLineEdit::textChanged, this, &TPossibleValuesEdit::UpdateButtons);
    connect(FList, &QListWidget::itemSelectionChanged, this, &TPossibleValuesEdit::UpdateButtons);
    connect(FList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { FInput->setText(item->text()); });
    UpdateButtons();
}

QStringList TPossibleValuesEdit::Values() const {
    QStringList values;
    for (int row = 0; row < FList->count(); ++row)
        values += FList->item(row)->text();
    return values;
}

void TPossibleValuesEdit::SetValues(const QStringList& values) {
    FInput->clear();
    FList->clear();
    FList->addItems(values);
    UpdateButtons();
}

/// Enter in the input adds its text, where it would otherwise close the dialog.
void TPossibleValuesEdit::keyPressEvent(QKeyEvent* event) {
    if (FInput->hasFocus() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        FAdd->click();
    else
        QWidget::keyPressEvent(event);
}

void TPossibleValuesEdit::AddValue() {
    const QString value = FInput->text();
    if (Values().contains(value, Qt::CaseInsensitive))
        return ShowInfo(Format("Eintrag wurde nicht hinzugefügt. Ein Eintrag \"%s\" existiert bereits.", value));
    FList->addItem(value);
    FList->scrollToBottom();
    FInput->selectAll();
    UpdateButtons();
    emit OnChange();
}

void TPossibleValuesEdit::DeleteValue() {
    const QListWidgetItem* item = FList->currentItem();
    if (!item || !Confirm(Format("\"%s\" löschen?", item->text())))
        return;
    delete item;
    FList->setCurrentRow(0);
    UpdateButtons();
    emit OnChange();
}

void TPossibleValuesEdit::MoveValue(int delta) {
    if (ListBoxMoveSelected(*FList, delta))
        emit OnChange();
    UpdateButtons();
}

void TPossibleValuesEdit::UpdateButtons() {
    const int row = FList->row(FList->selectedItems().value(0));
    FAdd->setEnabled(!FInput->text().isEmpty());
    FDelete->setEnabled(row >= 0);
    FUp->setEnabled(row > 0);
    FDown->setEnabled(row >= 0 && row < FList->count() - 1);
}
