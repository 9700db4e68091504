#include "designer/inspector/Inspector.h"

#include "components/properties/PropStr.h"
#include "designer/inspector/PropertyHelp.h"
#include "designer/inspector/PropertySheet.h"
#include "designer/inspector/sheets/Sheets.h"
#include "designer/surface/DesignSurface.h"
#include "designer/surface/ObjectKinds.h"
#include "designer/surface/ObjectList.h"
#include "designer/surface/StretchHandle.h"
#include "foundation/files/EntryChecks.h"
#include "foundation/widgets/CountTimer.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolBar>

namespace {

constexpr int FlashInterval = 500;
constexpr int FlashTicks = 4;
constexpr QSize ToolIconSize(16, 16);

} // namespace

TInspector::TInspector(TEditorContext& context, TDesignSurface& surface, QWidget* parent)
    : QWidget(parent), FContext(context), FSurface(surface), FQuestion(context.ProgramOptions),
      FHelp(new TPropertyHelp(context.Actions, this)) {
    setObjectName("pInspector");
    AddActions();
    BuildWidgets();
    ConnectCollaborators();
    SelectionChanged();
}

TInspector::~TInspector() {
    // A row that loses the focus while the widgets go would still report to us.
    DesignClearing();
    delete FHelp;
}

QWidget* TInspector::PropertyHelp() const {
    return FHelp;
}

void TInspector::ShowRow(const QString& objectName, const QString& rowName) {
    TStretchHandle& handles = FSurface.Handles();
    if (objectName.isEmpty())
        handles.SelectNothing();
    else if (TControl* object = FindComponent(handles.ChildsOwner(), objectName))
        handles.AttachMulti(object, false);
    else
        return;

    FSurface.ObjectList().SetListShown(false);
    if (TPropMain* row = FSheet ? FSheet->Widget(rowName) : nullptr) {
        FSheet->Reveal(*row);
        window()->activateWindow();
        row->StartEdit();
    }
}

void TInspector::AddActions() {
    FContext.Actions.AddAll({
        {"acPropContainerOpenAll", "Alle Eigenschaftsgruppen öffnen", [this] { SetAllPropContainersExpanded(true); },
         "expand-all"},
        {"acPropContainerCloseAll", "Alle Eigenschaftsgruppen schließen",
         [this] { SetAllPropContainersExpanded(false); }, "collapse-all"},
    });
}

void TInspector::BuildWidgets() {
    FPages = new QStackedWidget;
    FFrame = new QWidget;
    auto* frameLayout = new QVBoxLayout(FFrame);
    frameLayout->setContentsMargins({});
    frameLayout->addWidget(FPages);

    FSearch = new QLineEdit;
    FSearch->setObjectName("eSearchProperty");
    FSearch->setPlaceholderText("Eigenschaft suchen...");
    FSearch->setClearButtonEnabled(true);
    connect(FSearch, &QLineEdit::textChanged, this, &TInspector::Search);

    auto* searchBar = new QToolBar;
    searchBar->setIconSize(ToolIconSize);
    FContext.Actions.AddTo(*searchBar, {"acPropContainerOpenAll", "acPropContainerCloseAll"});
    searchBar->addWidget(FSearch);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(FFrame, 1);
    layout->addWidget(searchBar);
}

void TInspector::ConnectCollaborators() {
    const TStretchHandle* handles = &FSurface.Handles();
    connect(handles, &TStretchHandle::OnBeforeSelCtrlChange, this, &TInspector::BeforeSelectionChange);
    connect(handles, &TStretchHandle::OnSelCtrlChange, this, &TInspector::SelectionChanged);
    connect(handles, &TStretchHandle::OnKeyPress, this, &TInspector::TypeOnSelection);
    connect(&FSurface, &TDesignSurface::OnEditContent, this, &TInspector::EditContent);
    connect(&FSurface, &TDesignSurface::OnPropertiesRequested, this, &TInspector::Flash);
    connect(&FSurface.ObjectList(), &TObjectList::OnListShown, this, &QWidget::setHidden);

    TProject& project = FContext.Project;
    // Whatever moves, sizes or reorders an object, or turns a page, ends with this signal.
    connect(&project, &TProject::OnNotSavedDes, this, &TInspector::Refresh);
    connect(&project.Design, &TDesign::OnClearing, this, &TInspector::DesignClearing);
    connect(&project, &TProject::OnBeforeSave, this, [this] {
        if (FPropEdit)
            FPropEdit->SetValueByUser();
    });
}

const TSheetTable& TInspector::TableForSelection() const {
    const TStretchHandle& handles = FSurface.Handles();
    if (!handles.Attached())
        return WindowSheet();
    const std::optional<TJixKind> kind = handles.SelectedCtrlsAreAll();
    return kind ? SheetOfKind(*kind) : MixedSheet();
}

TPropertySheet& TInspector::SheetOf(const TSheetTable& table) {
    TPropertySheet*& sheet = FSheets[&table];
    if (sheet)
        return *sheet;

    sheet = new TPropertySheet(table, FContext, FSurface, FQuestion);
    if (FAllExpanded)
        sheet->SetAllExpanded(*FAllExpanded);
    FPages->addWidget(sheet);
    connect(sheet, &TPropertySheet::OnRowEntered, this, &TInspector::RowEntered);
    connect(sheet, &TPropertySheet::OnRowLeft, this, &TInspector::RowLeft);
    connect(sheet, &TPropertySheet::OnTabChosen, this, &TInspector::TabChosen);
    connect(sheet, &TPropertySheet::OnProjectOptionRequested, this, &TInspector::OnProjectOptionRequested);
    connect(sheet, &QTabWidget::tabBarClicked, this, &TInspector::EndEditing);
    return *sheet;
}

void TInspector::BeforeSelectionChange() {
    EndEditing();
    if (FPropEdit)
        FPlace = FSheet->PlaceOf(*std::exchange(FPropEdit, nullptr));
}

void TInspector::SelectionChanged() {
    if (!FSurface.Handles().ChildsParent())
        return;
    TPropertySheet& sheet = SheetOf(TableForSelection());
    if (FSheet && FSheet != &sheet) {
        FSheet->Unload();
        BeforeSelectionChange();
    }
    FSheet = &sheet;
    FPages->setCurrentWidget(FSheet);
    FSheet->TakeSelection();
    SetGreyRow(FSheet->OpenPropPath(FPlace));
    Search();
    ShowKindHelp();
}

void TInspector::ShowKindHelp() {
    FHelp->ClearPropHelp();
    if (const std::optional<TJixKind> kind = FSurface.Handles().SelectedCtrlsAreAll())
        FHelp->ShowPropHelpText(
            Format("Drücken Sie jetzt die Taste <b>F1</b>, um die Hilfeseite für das <b>%s</b>-Objekt aufzurufen.",
                   KindInfo(*kind).Caption));
}

void TInspector::Refresh() {
    // A command may mark the design before it reports its new selection.
    if (!FSheet || &FSheet->Table() != &TableForSelection())
        return;
    FSheet->Load();
    Search();
    // Another command has another help page.
    if (FActiveProp)
        FHelp->ShowHelpOf(*FActiveProp);
}

void TInspector::DesignClearing() {
    if (!FSheet)
        return;
    FSheet->Unload();
    BeforeSelectionChange();
    FSheet = nullptr;
}

/// Also gives up the focus, which Qt would hand to another row as soon as this one is hidden.
void TInspector::EndEditing() {
    if (FPropEdit)
        FPropEdit->EndEdit();
    if (QWidget* focused = window()->focusWidget(); FPages->isAncestorOf(focused))
        focused->clearFocus();
}

void TInspector::RowEntered(TPropMain& row) {
    FActiveProp = FPropEdit = &row;
    SetGreyRow(nullptr);
    if (FHelp)
        FHelp->ShowHelpOf(row);
}

void TInspector::RowLeft(TPropMain& row) {
    // When leaving the row has opened a message box, the next one has been entered meanwhile.
    if (FActiveProp != &row)
        return;
    FActiveProp = nullptr;
    SetGreyRow(&row);
}

void TInspector::TabChosen(const QString& caption) {
    EndEditing();
    SetGreyRow(nullptr);
    FPropEdit = nullptr;
    FPlace = caption;
    FHelp->ClearPropHelp();
}

void TInspector::SetGreyRow(TPropMain* row) {
    if (FGreyRow)
        FGreyRow->SetHighlightInactive(false);
    FGreyRow = row;
    if (FGreyRow)
        FGreyRow->SetHighlightInactive(true);
}

void TInspector::TypeOnSelection(const QString& text) {
    auto* row = FSheet ? qobject_cast<TPropStr*>(FSheet->Widget(FSheet->Table().TypedRow)) : nullptr;
    if (!row || text.isEmpty())
        return;
    FSurface.ObjectList().SetListShown(false);
    FSheet->Reveal(*row);
    if (row->NewValueByReqOnly) {
        row->Key = text.front();
        row->RequestValue();
    } else {
        row->StartEdit(text.front());
    }
}

void TInspector::EditContent() {
    auto* row = FSheet ? qobject_cast<TPropStr*>(FSheet->Widget(FSheet->Table().ContentRow)) : nullptr;
    if (!row || row->ReadOnly())
        return;
    EndEditing();
    FSheet->OpenPropPath(ContentTab);
    row->RequestValue();
}

void TInspector::Search() {
    const bool found = FSheet && FSheet->MarkMatches(FSearch->text());
    MarkInvalidControl(*FSearch, found || FSearch->text().isEmpty());
}

void TInspector::SetAllPropContainersExpanded(bool expanded) {
    FAllExpanded = expanded;
    for (TPropertySheet* sheet : std::as_const(FSheets))
        sheet->SetAllExpanded(expanded);
}

void TInspector::Flash() {
    FSurface.ObjectList().SetListShown(false);
    if (FFlashTimer)
        return;
    FFlashTimer = new TCountTimer(this);
    FFlashTimer->MaxCount = FlashTicks;
    FFlashTimer->UseMaxCount = FFlashTimer->FreeAtMaxCount = true;
    connect(FFlashTimer, &QTimer::timeout, this, [this, timer = FFlashTimer] {
        if (timer->IncCount())
            ShowPages(FPages->isHidden());
    });
    connect(FFlashTimer, &TCountTimer::OnMaxCount, this, [this] {
        FFlashTimer = nullptr;
        ShowPages(true);
    });
    FFlashTimer->start(FlashInterval);
}

void TInspector::ShowPages(bool shown) {
    if (!shown)
        EndEditing();
    FPages->setVisible(shown);
    FFrame->setAutoFillBackground(!shown);
    FFrame->setPalette(shown ? QPalette() : QPalette(Qt::red));
}
