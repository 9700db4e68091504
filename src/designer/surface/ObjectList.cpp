#include "designer/surface/ObjectList.h"

#include "designer/surface/ObjectKinds.h"
#include "designer/surface/SelectedObjectBox.h"
#include "designer/surface/StretchHandle.h"
#include "menu/model/JixTypes.h"
#include "toolkit/ui/Icons.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int KindColumnWidth = 90;
constexpr int Spacing = 4;
constexpr int RealNameRole = Qt::UserRole;
constexpr char OpenListIcon[] = "view-list-text";
constexpr char CloseListIcon[] = "dialog-close";

} // namespace

TObjectList::TObjectList(TStretchHandle& handles, QWidget* parent)
    : QWidget(parent), FHandles(handles), FBox(new TSelectedObjectBox), FListButton(new QToolButton) {
    FEntries.OnGetNiceName = StripObjectNamePrefix;
    FEntries.OnSetActiveObj = [this](const TDesignerObj* entry) { DrawSelectedObject(entry); };

    FBox->setObjectName("pObj");
    FListButton->setObjectName("btnObjList");
    FListButton->setToolTip("Objektliste anzeigen oder schließen");
    FListButton->setIcon(Icon(OpenListIcon));
    FListButton->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout;
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{FBox, FListButton}) {
        row->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this] { SetListShown(!IsListShown()); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    layout->setSpacing(Spacing);
    layout->addWidget(new QLabel("Ausgewähltes Objekt"));
    layout->addLayout(row);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QWidget* TObjectList::BuildListPage() {
    FFilter = new QLineEdit;
    FFilter->setObjectName("eObjFilter");
    FFilter->setPlaceholderText("Objekt suchen...");
    FFilter->setClearButtonEnabled(true);
    FFilter->installEventFilter(this);
    connect(FFilter, &QLineEdit::textChanged, this, &TObjectList::RefreshObjectList);

    FView = new QTreeWidget;
    FView->setObjectName("lvObjects");
    FView->setHeaderLabels({"Objektname", "Typ"});
    FView->setRootIsDecorated(false);
    FView->setUniformRowHeights(true);
    FView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FView->header()->setStretchLastSection(false);
    FView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FView->setColumnWidth(1, KindColumnWidth);
    connect(FView, &QTreeWidget::itemClicked, this, &TObjectList::Choose);
    connect(FView, &QTreeWidget::itemActivated, this, &TObjectList::Choose);

    auto* page = new QWidget;
    page->setObjectName("tsObjLst");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins({});
    pageLayout->addWidget(FFilter);
    pageLayout->addWidget(FView);
    layout()->addWidget(page);
    return page;
}

bool TObjectList::IsListShown() const {
    return FListPage && !FListPage->isHidden();
}

void TObjectList::SetListShown(bool shown) {
    if (shown == IsListShown())
        return;
    if (!FListPage)
        FListPage = BuildListPage();
    if (shown)
        FFilter->clear();
    else if (FListPage->isAncestorOf(window()->focusWidget()))
        FHandles.setFocus();
    FListPage->setVisible(shown);
    FListButton->setIcon(Icon(shown ? CloseListIcon : OpenListIcon));
    setSizePolicy(QSizePolicy::Preferred, shown ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    if (shown)
        FFilter->setFocus();
    RefreshObjectList();
    emit OnListShown(shown);
}

void TObjectList::ShowSelection() {
    SetListShown(false);
    if (FHandles.ChildCount() != 1)
        return FEntries.SetActiveObj(FHandles.Attached() ? -1 : FEntries.IndexOfRealName(WindowKindCaption));
    const QString name = FHandles.SelectedCtrl()->Name();
    const int index = FEntries.IndexOfRealName(name);
    FEntries.SetActiveObj(index >= 0 ? index : FEntries.Add(name, {}, true));
}

void TObjectList::DrawSelectedObject(const TDesignerObj* entry) {
    const QString count = QString::number(FHandles.ChildCount());
    if (FHandles.ChildCount() < 2) {
        const QString kind = entry && entry->IsRealObj ? entry->NiceObjClass : QString();
        FBox->Show(GetKindIcon(kind), entry ? entry->NiceName : count, kind);
    } else if (const auto kind = FHandles.SelectedCtrlsAreAll()) {
        FBox->Show(Icon(KindInfo(*kind).Icon), count + " " + KindInfo(*kind).Caption + "-Objekte", {});
    } else {
        FBox->Show(Icon("object-group"), count + " Objekte", {});
    }
}

void TObjectList::PurgeObjectList() {
    for (int index = FEntries.Count() - 1; index >= 0; --index) {
        const TDesignerObj& entry = *FEntries.GetItem(index);
        if (entry.IsRealObj && !FindComponent(FHandles.ChildsOwner(), entry.RealName))
            FEntries.Delete(index);
    }
    RefreshObjectList();
}

void TObjectList::RefreshObjectList() {
    if (!IsListShown())
        return;
    FView->clear();
    for (const auto& entry : FEntries) {
        if (!entry->NiceName.contains(FFilter->text(), Qt::CaseInsensitive))
            continue;
        auto* item = new QTreeWidgetItem(FView, {entry->NiceName, entry->NiceObjClass});
        item->setIcon(0, GetKindIcon(entry->NiceObjClass));
        if (entry->IsRealObj)
            item->setData(0, RealNameRole, entry->RealName);
        item->setSelected(FHandles.IsSelected(FindComponent(FHandles.ChildsOwner(), entry->RealName)));
    }
    FView->sortItems(0, Qt::AscendingOrder);
}

void TObjectList::Choose(const QTreeWidgetItem* item) {
    const QString name = item->data(0, RealNameRole).toString();
    if (name.isEmpty())
        FHandles.SelectNothing();
    else if (TControl* object = FindComponent(FHandles.ChildsOwner(), name))
        FHandles.AttachMulti(object, false);
    else
        PurgeObjectList();
}

bool TObjectList::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::KeyPress && FilterKeyDown(static_cast<QKeyEvent*>(event)->key());
}

bool TObjectList::FilterKeyDown(int key) {
    if (key == Qt::Key_Escape)
        SetListShown(false);
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FView->topLevelItemCount() == 1)
        Choose(FView->topLevelItem(0));
    else
        return false;
    return true;
}
