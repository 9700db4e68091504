#include "components/toolbar/ToolBarSaverDlg.h"

#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/ListEditing.h"
#include "foundation/widgets/ListViews.h"
#include "foundation/widgets/SizeGrip.h"
#include "foundation/widgets/SystemFont.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

#include <numeric>

namespace {

constexpr QSize DefaultSize(620, 440);
constexpr int ButtonGroupGap = 12;
constexpr int HintLines = 2;

QString DescriptionOf(const QAction* action) {
    if (!action)
        return "Fügt einen horizontalen Separator in die Symbolleiste ein. Damit können Befehle gruppiert werden.";
    return action->statusTip().isEmpty() ? action->toolTip() : action->statusTip();
}

} // namespace

TToolBarSaverDlg::TToolBarSaverDlg(QWidget* parent)
    : QDialog(parent), lvAll(new TCommandList("lvAll", "Verfügbare Befehle", "lvSel")),
      lvSel(new TCommandList("lvSel", "Ausgwählte Befehle", "lvAll")), WndStateSaver(new TWndStateSaver(this)),
      FHint(new QLabel) {
    setWindowTitle("Symbolleiste anpassen");
    resize(DefaultSize);

    FHint->setObjectName("lHint");
    FHint->setTextFormat(Qt::PlainText);
    FHint->setWordWrap(true);
    FHint->setAlignment(Qt::AlignTop);
    FHint->setMinimumHeight(HintLines * fontMetrics().lineSpacing());

    auto* buttons = CreateOkCancel(*this);

    auto* lists = new QHBoxLayout;
    lists->addWidget(lvAll, 1);
    lists->addLayout(CreateMoveButtons());
    lists->addWidget(lvSel, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(lists, 1);
    page->addWidget(FHint);
    page->addWidget(buttons);
    new TSizeGrip(this);

    ConnectList(*lvAll, *lvSel);
    ConnectList(*lvSel, *lvAll);
    new QShortcut(QKeySequence::Delete, lvSel, FRemove, &QToolButton::click, Qt::WidgetShortcut);
    UpdateButtons();
    SetFormSystemFont(*this);
}

QLayout* TToolBarSaverDlg::CreateMoveButtons() {
    auto* column = new QVBoxLayout;
    const auto add = [&](const char* name, const char* icon, const QString& hint, auto onClick) {
        auto* button = new QToolButton;
        button->setObjectName(name);
        button->setIcon(Icon(icon));
        button->setToolTip(hint);
        button->setAccessibleName(hint);
        connect(button, &QToolButton::clicked, this, onClick);
        column->addWidget(button);
        return button;
    };

    column->addStretch();
    FAdd = add("btnLtoR", "go-next", "Befehle in Symbolleiste aufnehmen",
               [this] { MoveSelected(*lvAll, *lvSel, ListViewFirstSelected(*lvSel)); });
    FRemove = add("btnRtoL", "go-previous", "Befehle aus Symbolleiste entfernen",
                  [this] { MoveSelected(*lvSel, *lvAll, ListViewFirstSelected(*lvAll)); });
    column->addSpacing(ButtonGroupGap);
    add("btnLtoRAll", "arrow-right-double", "Alle Befehle in Symbolleiste aufnehmen",
        [this] { MoveAll(*lvAll, *lvSel); });
    add("btnRtoLAll", "arrow-left-double", "Alle Befehle aus Symbolleiste entfernen",
        [this] { MoveAll(*lvSel, *lvAll); });
    column->addSpacing(ButtonGroupGap);
    FUp = add("btnUp", "go-up", "Befehl nach oben", [this] { ListViewMoveSelectedUp(*lvSel); });
    FDown = add("btnDown", "go-down", "Befehl nach unten", [this] { ListViewMoveSelectedDown(*lvSel); });
    column->addStretch();
    add("btnReset", "edit-reset", "Symbolleiste zurücksetzen", [this] { Reset(); });
    return column;
}

void TToolBarSaverDlg::ConnectList(TCommandList& list, TCommandList& other) {
    connect(&list, &QTreeWidget::itemSelectionChanged, this, [this, &list] {
        UpdateButtons();
        Describe(list);
    });
    connect(&list, &QTreeWidget::doubleClicked, this,
            [this, &list, &other] { MoveSelected(list, other, ListViewFirstSelected(other)); });
    connect(&list, &TCommandList::OnDrop, this,
            [this, &list, &other](int target) { MoveSelected(other, list, target); });
}

void TToolBarSaverDlg::MoveSelected(TCommandList& from, TCommandList& to, int target) {
    const QList<int> indexes = ListViewSelectedIndexes(from);
    if (indexes.isEmpty())
        return;
    Move(from, indexes, to, target);
    ListViewSelectNear(from, indexes.last());
}

void TToolBarSaverDlg::MoveAll(TCommandList& from, TCommandList& to) {
    QList<int> indexes(from.topLevelItemCount());
    std::iota(indexes.begin(), indexes.end(), 0);
    if (&from == lvAll)
        indexes.removeIf([&](int index) { return !from.ActionAt(index); });
    Move(from, indexes, to, ListViewFirstSelected(to));
}

void TToolBarSaverDlg::Move(TCommandList& from, const QList<int>& indexes, TCommandList& to, int target) {
    const int position = target < 0 ? to.topLevelItemCount() : target + 1;
    const bool adds = &to == lvSel;
    from.selectionModel()->clear();
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) {
        QAction* action = from.ActionAt(*index);
        if (action || adds)
            to.Insert(position, action, from.topLevelItem(*index)->icon(0));
        if (action || !adds)
            delete from.topLevelItem(*index);
    }
    to.scrollToItem(to.topLevelItem(position));
    UpdateButtons();
}

void TToolBarSaverDlg::UpdateButtons() {
    const bool single = ListViewSelectedIndexes(*lvSel).size() == 1;
    FAdd->setEnabled(ListViewHasSelection(*lvAll));
    FRemove->setEnabled(ListViewHasSelection(*lvSel));
    FUp->setEnabled(single && CanMoveListItemsUp(*lvSel));
    FDown->setEnabled(single && CanMoveListItemsDown(*lvSel));
}

void TToolBarSaverDlg::Describe(const TCommandList& list) {
    const QList<int> selected = ListViewSelectedIndexes(list);
    const int index = selected.contains(GetFocusedListIndex(list)) ? GetFocusedListIndex(list) : selected.value(0, -1);
    FHint->setText(index < 0 ? QString() : DescriptionOf(list.ActionAt(index)));
}

void TToolBarSaverDlg::Reset() {
    if (!Confirm("Symbolleiste auf die Standard-Einstellung zurücksetzen?"))
        return;
    RestToolBar = true;
    ShowInfo("Die Symbolleiste wird erst nach dem Neustart dieses Programms auf die Standard-Einstellung "
             "zurückgesetzt.");
    accept();
}
