#include "designer/inspector/PropertySheet.h"

#include "components/properties/PropContainer.h"
#include "designer/inspector/AssociateQuestion.h"
#include "designer/inspector/FontRows.h"
#include "designer/inspector/RowWidgets.h"
#include "designer/surface/DesignSurface.h"
#include "designer/surface/StretchHandle.h"
#include "project/EditorContext.h"
#include "toolkit/ui/Icons.h"

#include <QBoxLayout>
#include <QScopedValueRollback>
#include <QScrollArea>

namespace {

constexpr char GroupStateSection[] = "PropExp";
constexpr TColor SearchHitColor = TColor(0x362897);

/// The values begin behind the longest caption, but within these shares of the sheet's width.
constexpr int NearestDividerPercent = 55;
constexpr int FurthestDividerPercent = 65;
constexpr int CaptionPadding = 10;

bool MarkMatchesIn(QWidget& widget, const QString& text) {
    const auto matches = [&text](const QString& caption) {
        return !text.isEmpty() && caption.contains(text, Qt::CaseInsensitive);
    };
    if (auto* row = qobject_cast<TPropMain*>(&widget)) {
        row->SetMarked(matches(row->Caption()));
        return row->Marked();
    }

    bool found = false;
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        found |= MarkMatchesIn(*child, text);
    if (auto* group = qobject_cast<TPropContainer*>(&widget)) {
        found |= matches(group->Caption());
        group->SetCaptionColor(found ? SearchHitColor : clWindowText);
    }
    return found;
}

void KeepExpandedState(TPropContainer& group, const QString& key, const QString& iniName) {
    group.SetExpanded(TQivIni(iniName).ReadBool(GroupStateSection, key, false));
    QObject::connect(&group, &TPropContainer::OnExpandChange,
                     [key, iniName](bool expanded) { TQivIni(iniName).WriteBool(GroupStateSection, key, expanded); });
}

} // namespace

TPropertySheet::TPropertySheet(const TSheetTable& table, TEditorContext& context, TDesignSurface& surface,
                               TAssociateQuestion& question)
    : FTable(table), FContext(context), FSurface(surface), FQuestion(question) {
    setObjectName("ts" + table.ShortName);
    for (const TRow& row : table.Rows)
        AddRow(row);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (!FTurningPage && FHasSelection)
            emit OnTabChosen(tabText(index));
    });
}

void TPropertySheet::TakeSelection() {
    FHasSelection = true;
    if (FTable.OnSelected) {
        for (TControl* object : FSurface.Handles().ChildList())
            FTable.OnSelected(*this, *object);
    }
    Load();
}

void TPropertySheet::Load() {
    const bool several = FSurface.Handles().ChildCount() > 1;
    for (const TRow& row : FTable.Rows) {
        TControl* object = ObjectOf(row);
        if (!object)
            continue;
        TPropMain& widget = *Widget(row.Name);
        widget.SetReadOnly(row.ForOneObject && several);
        if (row.Read)
            ShowInRow(widget, row.Type, row.Read(*this, *object));
        if (row.AfterLoad)
            row.AfterLoad(*this, *object);
    }
}

QList<TControl*> TPropertySheet::ObjectsOf(const TRow& row) const {
    TControl* first = ObjectOf(row);
    if (!first)
        return {};
    return row.FixedObject.isEmpty() ? FSurface.Handles().ChildList() : QList{first};
}

TControl* TPropertySheet::ObjectOf(const TRow& row) const {
    if (FHasSelection && !row.FixedObject.isEmpty())
        return FindComponent(FSurface.Handles().ChildsOwner(), row.FixedObject);
    return SelectedObject();
}

TControl* TPropertySheet::SelectedObject() const {
    return FHasSelection ? FSurface.Handles().SelectedCtrl() : nullptr;
}

void TPropertySheet::Write(const TRow& row, TControl& object, const QVariant& value) {
    row.Write(*this, object, value);
    if (row.AfterWrite)
        row.AfterWrite(*this, object);
}

void TPropertySheet::Change(const TRow& row, const std::function<void(TControl& object)>& change) {
    const QList<TControl*> objects = ObjectsOf(row);
    for (TControl* object : objects) {
        if (change)
            change(*object);
        OfferNeeds(row, *object);
    }
    if (!objects.isEmpty())
        MarkChanged();
}

void TPropertySheet::Apply(const TRow& row, const QVariant& value) {
    Change(row, [&](TControl& object) { Write(row, object, value); });
}

/// The inspector answers the project's signal by loading the sheet, so every row shows what the change has led to.
void TPropertySheet::MarkChanged() {
    FContext.Project.SetNotSavedDes();
}

void TPropertySheet::OfferNeeds(const TRow& row, TControl& object) {
    if (!row.NeedsCondition.isEmpty() && !IsSet(Row(row.NeedsCondition).Read(*this, object)))
        return;

    std::vector<TNeed> unmet;
    QStringList paths;
    for (const TNeed& need : row.NeededRows) {
        const QVariant value = Row(need.Row).Read(*this, object);
        if (value != need.Value && value != need.Alternative) {
            unmet.push_back(need);
            paths += Row(need.Row).Path();
        }
    }
    if (unmet.empty() || !FQuestion.AskAssociateProps(*Widget(row.Name), paths))
        return;
    for (const TNeed& need : unmet)
        Write(Row(need.Row), object, need.Value);
}

TPropMain* TPropertySheet::OpenPropPath(const QString& path) {
    TPropMain* row = FWidgetsByPath.value(path);
    if (row)
        Reveal(*row);
    else
        ShowTab(TabIndexOf(path));
    return row;
}

void TPropertySheet::Reveal(TPropMain& row) {
    const QStringList& groups = Row(row.objectName()).Groups;
    for (QStringList path = groups; path.size() > 1; path.removeLast()) {
        if (!FGroups[path]->Expanded())
            FGroups[path]->SetExpanded(true);
    }
    ShowTab(TabIndexOf(groups.first()));

    auto* scrollBox = static_cast<QScrollArea*>(currentWidget());
    scrollBox->widget()->layout()->activate();
    scrollBox->ensureWidgetVisible(&row, 0, TPropMain::RowHeight);
}

void TPropertySheet::SetAllExpanded(bool expanded) {
    for (TPropContainer* group : std::as_const(FGroups))
        group->SetExpanded(expanded);
}

bool TPropertySheet::MarkMatches(const QString& text) {
    bool foundAny = false;
    for (int index = 0; index < count(); ++index) {
        const bool found = MarkMatchesIn(*widget(index), text);
        if (found == tabIcon(index).isNull())
            setTabIcon(index, found ? Icon("edit-find") : QIcon());
        foundAny |= found;
    }
    return foundAny;
}

/// The dividers form one line, however deep a row lies in its groups.
void TPropertySheet::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    const auto indentOf = [this](const TRow& row) {
        return int(row.Groups.size() - 1) * FGroups[row.Groups]->LeftBorderWidth();
    };
    int divider = width() * NearestDividerPercent / 100;
    for (const TRow& row : FTable.Rows)
        divider = std::max(divider, indentOf(row) + fontMetrics().horizontalAdvance(row.Caption) + CaptionPadding);
    divider = std::min(divider, width() * FurthestDividerPercent / 100);

    for (const TRow& row : FTable.Rows)
        Widget(row.Name)->SetCaptionWidth(std::max(0, divider - indentOf(row)));
}

void TPropertySheet::AddRow(const TRow& row) {
    TPropContainer& group = GroupAt(row.Groups);
    TPropMain* widget = group.Add(CreateRowWidget(*this, row));
    widget->SetMarkColor(SearchHitColor);
    widget->SetMarkFontColor(clWhite);
    FWidgets.insert(row.Name, widget);
    FWidgetsByPath.insert(row.Path(), widget);
    connect(widget, &TPropMain::OnEnter, this, [this, widget] { emit OnRowEntered(*widget); });
    connect(widget, &TPropMain::OnExit, this, [this, widget] { emit OnRowLeft(*widget); });

    if (!row.GroupFont.isEmpty()) {
        group.SetShowUserBtn(true);
        connect(&group, &TPropContainer::OnUserBtnClick, this, [this, &row] { EditFontWithDialog(*this, row); });
    }
}

/// The outermost groups start open unless their state is stored, those within them closed.
TPropContainer& TPropertySheet::GroupAt(const QStringList& path) {
    if (TPropContainer* known = FGroups.value(path))
        return *known;

    auto* group = new TPropContainer(path.last());
    FGroups.insert(path, group);
    const QStringList outer = path.first(path.size() - 1);
    if (outer.size() > 1)
        return *GroupAt(outer).Add(group);

    auto* column = static_cast<QBoxLayout*>(TabContent(outer.first()).layout());
    column->insertWidget(column->count() - 1, group);
    group->SetExpanded(true);
    if (FTable.StoredGroups.contains(path.last()))
        KeepExpandedState(*group, FTable.StoredGroups[path.last()], FContext.IniName());
    return *group;
}

int TPropertySheet::TabIndexOf(const QString& caption) const {
    int index = count() - 1;
    while (index >= 0 && tabText(index) != caption)
        --index;
    return index;
}

QWidget& TPropertySheet::TabContent(const QString& caption) {
    if (const int index = TabIndexOf(caption); index >= 0)
        return *static_cast<QScrollArea*>(widget(index))->widget();

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->addStretch();

    auto* scrollBox = new QScrollArea;
    scrollBox->setFrameShape(QFrame::NoFrame);
    scrollBox->setFocusPolicy(Qt::NoFocus);
    scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox->setWidgetResizable(true);
    scrollBox->setWidget(content);
    addTab(scrollBox, caption);
    return *content;
}

void TPropertySheet::ShowTab(int index) {
    const QScopedValueRollback turning(FTurningPage, true);
    if (index >= 0)
        setCurrentIndex(index);
}
