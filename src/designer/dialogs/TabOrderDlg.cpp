#include "designer/dialogs/TabOrderDlg.h"

#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/ListEditing.h"
#include "menu/model/JixTypes.h"
#include "toolkit/components/WinControl.h"
#include "toolkit/ui/Icons.h"

#include <QGridLayout>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace {

constexpr int HelpContext = 211;
constexpr QSize MinimumSize(280, 320);
constexpr int RealNameRole = Qt::UserRole;
constexpr int AllTheWay = INT_MAX / 2;

struct TMoveButton {
    const char* Name;
    const char* Hint;
    const char* Icon;
    int Lines;
};

constexpr TMoveButton MoveButtons[] = {
    {"btnFirst", "An den Anfang verschieben", "go-top", -AllTheWay},
    {"btnUp", "Nach oben verschieben", "go-up", -1},
    {"btnDown", "Nach unten verschieben", "go-down", 1},
    {"btnLast", "An das Ende verschieben", "go-bottom", AllTheWay},
};

} // namespace

TTabOrderDlg::TTabOrderDlg(const TWinControl& container, const TGormPathList& paths, QWidget* parent)
    : QDialog(parent), FContainer(container), FObjects(new QListWidget) {
    setWindowTitle("Tabulatorreihenfolge");
    SetHelpContext(*this, HelpContext);
    setSizeGripEnabled(true);

    FObjects->setObjectName("lbObj");
    for (const TWinControl* object : container.TabList())
        (new QListWidgetItem(StripObjectNamePrefix(object->Name()), FObjects))->setData(RealNameRole, object->Name());
    FObjects->setCurrentRow(0);

    auto* buttons = CreateOkCancel(*this);
    AddHelpButton(*buttons);

    auto* layout = new QGridLayout(this);
    layout->addWidget(FObjects, 0, 0);
    layout->addLayout(BuildMoveButtons(), 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    setMinimumSize(minimumSizeHint().expandedTo(MinimumSize));

    auto* saver = new TWndStateSaver(this);
    saver->SavePosition = true;
    saver->SetIniNameAndFormat(paths);
}

QLayout* TTabOrderDlg::BuildMoveButtons() {
    auto* column = new QVBoxLayout;
    for (const TMoveButton& move : MoveButtons) {
        auto* button = new QToolButton;
        button->setObjectName(move.Name);
        button->setToolTip(move.Hint);
        button->setIcon(Icon(move.Icon));
        column->addWidget(button);

        const auto update = [this, button, &move] { button->setEnabled(Reach(move.Lines) != 0); };
        update();
        connect(FObjects, &QListWidget::itemSelectionChanged, button, update);
        connect(FObjects->model(), &QAbstractItemModel::rowsMoved, button, update);
        connect(button, &QToolButton::clicked, this,
                [this, &move] { ListBoxMoveSelected(*FObjects, Reach(move.Lines)); });
    }
    column->addStretch();
    return column;
}

int TTabOrderDlg::Reach(int lines) const {
    const int row = FObjects->row(FObjects->selectedItems().value(0));
    return row < 0 ? 0 : std::clamp(row + lines, 0, FObjects->count() - 1) - row;
}

void TTabOrderDlg::Apply() const {
    for (int row = 0; row < FObjects->count(); ++row) {
        const QString name = FObjects->item(row)->data(RealNameRole).toString();
        if (auto* object = FindComponent<TWinControl>(FContainer.Owner(), name))
            object->SetTabOrder(row);
    }
}
