#include "designer/dialogs/RecordList.h"

#include "foundation/widgets/ListEditing.h"
#include "toolkit/ui/Icons.h"

#include <QAction>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

QTreeWidget* NewListView(const QString& name, const QStringList& columns) {
    auto* view = new QTreeWidget;
    view->setObjectName(name);
    view->setHeaderLabels(columns);
    view->setRootIsDecorated(false);
    view->setAllColumnsShowFocus(true);
    view->header()->setSectionsMovable(false);
    // Shared out evenly, the columns would cut off a long caption beside empty ones.
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->header()->setStretchLastSection(true);
    return view;
}

TRecordList::TRecordList(const QString& record, const QStringList& columns, QWidget* parent)
    : QWidget(parent), FRecord(record), FView(NewListView("lv" + record, columns)), FEdit(new TListViewEdit(FView)) {
    auto* fields = new QWidget;
    FFields = new QFormLayout(fields);
    FFields->setContentsMargins({});

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(FView, 0, 0);
    layout->addLayout(BuildMoveButtons(), 0, 1);
    layout->addWidget(fields, 1, 0, 1, 2);
    layout->addLayout(BuildRecordButtons(), 2, 0, 1, 2);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);

    FView->addAction({}, QKeySequence::Delete, FEdit, &TListViewEdit::Delete)->setShortcutContext(Qt::WidgetShortcut);
    connect(FView, &QTreeWidget::itemSelectionChanged, this, &TRecordList::UpdateMoveButtons);
    // This signal comes after OnPost, in which the host stores the record.
    connect(FEdit, &TListViewEdit::OnPostMulti, this, &TRecordList::NoteListChange);
    connect(FEdit, &TListViewEdit::OnAfterDelete, this, &TRecordList::NoteListChange);
    UpdateMoveButtons();
}

TRecordList::~TRecordList() {
    FEdit->Enabled = false;
    FView->disconnect(this);
}

QLineEdit* TRecordList::AddTextField(const QString& name, const QString& caption, QWidget* button) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(caption);
    connect(field, &QLineEdit::textChanged, this, &TRecordList::MarkRecordChanged);

    auto* line = new QHBoxLayout;
    line->addWidget(field);
    if (button)
        line->addWidget(button);
    FFields->addRow(caption, line);
    return field;
}

void TRecordList::SetRows(const QList<QTreeWidgetItem*>& rows) {
    FEdit->Enabled = false;
    FView->clear();
    FView->addTopLevelItems(rows);
    FEdit->SelectItemInit();
    UpdateMoveButtons();
}

void TRecordList::showEvent(QShowEvent* event) {
    // The host adds its fields after the buttons below them, and so they would come last for the Tab key.
    QWidget* previous = FDown;
    for (QWidget* field : FFields->parentWidget()->findChildren<QWidget*>()) {
        if (field->focusPolicy() & Qt::TabFocus)
            setTabOrder(std::exchange(previous, field), field);
    }
    QWidget::showEvent(event);
}

QLayout* TRecordList::BuildMoveButtons() {
    FUp = NewButton("Up", "&Hoch", "go-up", [this] { Move(-1); });
    FDown = NewButton("Down", "&Runter", "go-down", [this] { Move(1); });
    FUp->setToolTip("Eintrag nach oben");
    FDown->setToolTip("Eintrag nach unten");

    auto* column = new QVBoxLayout;
    column->addWidget(FUp);
    column->addWidget(FDown);
    column->addStretch();
    return column;
}

QLayout* TRecordList::BuildRecordButtons() {
    QPushButton* add = NewButton("Add", NewCaption, "list-add", [this] { FEdit->New(); });
    QPushButton* post = NewButton("Post", "&Speichern", "document-save", [this] { FEdit->Post(); });
    QPushButton* cancel = NewButton("Cancel", "&Verwerfen", "edit-undo", [this] { FEdit->Cancel(); });
    QPushButton* remove = NewButton("Del", "&Löschen", "edit-delete", [this] { FEdit->Delete(); });
    cancel->setEnabled(false);
    remove->setEnabled(false);
    connect(FEdit, &TListViewEdit::OnEnablePost, post, &QWidget::setEnabled);
    connect(FEdit, &TListViewEdit::OnEnableCancel, cancel, &QWidget::setEnabled);
    connect(FEdit, &TListViewEdit::OnEnableDelete, remove, &QWidget::setEnabled);

    auto* line = new QHBoxLayout;
    for (QPushButton* button : {add, post, cancel, remove})
        line->addWidget(button);
    line->addStretch();
    return line;
}

QPushButton* TRecordList::NewButton(const QString& name, const QString& caption, const char* icon,
                                    std::function<void()> run) {
    auto* button = new QPushButton(Icon(icon), caption);
    button->setObjectName("btn" + FRecord + name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [button, run = std::move(run)] {
        // An accelerator leaves the focus in a field, which may hand over its text only when it is left.
        button->setFocus();
        run();
    });
    return button;
}

void TRecordList::Move(int step) {
    const auto exchange = [this](int from, int to) { emit OnExchange(from, to); };
    if (step < 0 ? MoveListItemsUp(*FView, exchange) : MoveListItemsDown(*FView, exchange))
        NoteListChange();
}

void TRecordList::UpdateMoveButtons() {
    FUp->setEnabled(CanMoveListItemsUp(*FView));
    FDown->setEnabled(CanMoveListItemsDown(*FView));
}

void TRecordList::NoteListChange() {
    FListChanged = true;
    UpdateMoveButtons();
    emit OnListChanged();
}
