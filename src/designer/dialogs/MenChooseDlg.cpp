#include "designer/dialogs/MenChooseDlg.h"

#include "designer/dialogs/MenuEditorDlg.h"
#include "designer/dialogs/RecordList.h"
#include "project/EditorContext.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr QSize FirstSize(400, 340);
constexpr int NameColumn = 1;

} // namespace

TMenChooseDlg::TMenChooseDlg(TEditorContext& context, const QString& value, QWidget* parent)
    : TChooserDlg(context.Paths, FirstSize, parent), FContext(context),
      FMenus(NewListView("lvMenu", {"Beschriftung", "Name"})) {
    FillList(value);
    connect(FMenus, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    AddCaptioned("Ausgewähltes Menü", FMenus);

    QPushButton* edit = FButtons->addButton("Bearbeiten...", QDialogButtonBox::ResetRole);
    edit->setObjectName("btnEdit");
    edit->setAutoDefault(false);
    connect(edit, &QPushButton::clicked, this, [this, value] {
        if (ShowMenuEditor(FContext, this))
            FillList(value);
    });
}

QString TMenChooseDlg::Value() const {
    const QTreeWidgetItem* selected = FMenus->selectedItems().value(0);
    return selected ? selected->text(NameColumn) : QString();
}

void TMenChooseDlg::FillList(const QString& selectedName) {
    QList<QTreeWidgetItem*> rows;
    for (const auto& menu : FContext.Project.Menus)
        rows += new QTreeWidgetItem({menu->Caption, menu->Name});
    std::ranges::stable_sort(rows, {}, [](const QTreeWidgetItem* row) { return row->text(NameColumn); });
    rows.prepend(new QTreeWidgetItem({NoChoice(), QString()}));

    FMenus->clear();
    FMenus->addTopLevelItems(rows);
    FMenus->setCurrentItem(FMenus->findItems(selectedName, Qt::MatchFixedString, NameColumn).value(0, rows.first()));
}
