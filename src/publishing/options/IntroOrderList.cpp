#include "publishing/options/IntroOrderList.h"

#include "components/choosers/IconButton.h"
#include "foundation/widgets/ListEditing.h"
#include "publishing/DialogParts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

enum TColumn { KindColumn, HideDesktopColumn };

constexpr char Yes[] = "Ja";
constexpr char No[] = "Nein";

QComboBox* CreateDropDown(QTreeWidgetItem* row) {
    auto* choice = Named("cbIntroHideDesk", new QComboBox);
    choice->addItems({No, Yes});
    choice->setCurrentText(row->text(HideDesktopColumn));
    QObject::connect(choice, &QComboBox::currentTextChanged, choice,
                     [row](const QString& text) { row->setText(HideDesktopColumn, text); });
    return choice;
}

} // namespace

TIntroOrderList::TIntroOrderList(const TIntroSteps& steps)
    : FList(Named("lvIntroOrder", new QTreeWidget)), FUp(CreateIconButton("btnIntroUp", "Nach oben", "go-up")),
      FDown(CreateIconButton("btnIntroDown", "Nach unten", "go-down")) {
    FList->setHeaderLabels({"Anzeigen", "Desktop verdecken"});
    FList->setRootIsDecorated(false);
    const int rowHeight = QComboBox().sizeHint().height();
    for (const TIntroStep& step : steps) {
        auto* row = new QTreeWidgetItem(FList, {step.Kind, step.HideDesktop ? Yes : No});
        row->setCheckState(KindColumn, step.Shown ? Qt::Checked : Qt::Unchecked);
        row->setSizeHint(KindColumn, {0, rowHeight});
    }
    FList->setFixedHeight(FList->header()->sizeHint().height() + int(steps.size()) * rowHeight +
                          2 * FList->frameWidth());

    connect(FList, &QTreeWidget::itemSelectionChanged, this, &TIntroOrderList::FollowSelection);
    for (QToolButton* button : {FUp, FDown}) {
        connect(button, &QToolButton::clicked, this, [this, button] {
            button == FUp ? ListViewMoveSelectedUp(*FList) : ListViewMoveSelectedDown(*FList);
            FollowSelection();
        });
    }
    setLayout(Row({FList, Column({FUp, FDown, Stretch})}));
    layout()->setContentsMargins({});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    FollowSelection();
}

TIntroSteps TIntroOrderList::Steps() const {
    TIntroSteps steps;
    for (QTreeWidgetItemIterator row(FList); *row; ++row)
        steps += {(*row)->text(KindColumn), (*row)->checkState(KindColumn) == Qt::Checked,
                  (*row)->text(HideDesktopColumn) == Yes};
    return steps;
}

void TIntroOrderList::FollowSelection() {
    for (QTreeWidgetItemIterator row(FList); *row; ++row)
        FList->setItemWidget(*row, HideDesktopColumn, (*row)->isSelected() ? CreateDropDown(*row) : nullptr);
    FUp->setEnabled(CanMoveListItemsUp(*FList));
    FDown->setEnabled(CanMoveListItemsDown(*FList));
}
