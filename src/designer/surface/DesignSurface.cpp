#include "designer/surface/DesignSurface.h"

#include "designer/surface/DesignerCommands.h"
#include "designer/surface/ObjectCreator.h"
#include "foundation/widgets/HelpSystem.h"
#include "menu/objects/JixPageControl.h"
#include "menu/objects/JixPanel.h"
#include "menu/objects/JixWebBrowserStub.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int CanvasMargin = 8;
constexpr QSize EmptyHintSize(320, 72);

/// The ground on which the menu window lies. It paints itself, since a background role would reach the objects.
class TCanvas : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), palette().mid()); }
};

QLabel* NewEmptyHint(QWidget* canvas) {
    auto* hint =
        new QLabel("Die Oberfläche ist leer. Fügen Sie Objekte mit dem Menüpunkt \"Objekt | Neu\" ein.", canvas);
    hint->setObjectName("pNoObj");
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setMargin(CanvasMargin);
    hint->setFrameShape(QFrame::StyledPanel);
    hint->setAutoFillBackground(true);
    hint->resize(EmptyHintSize);
    hint->hide();
    return hint;
}

} // namespace

TDesignSurface::TDesignSurface(TEditorContext& context, QWidget* parent) : QWidget(parent), FContext(context) {
    BuildWidgets();
    FCreator = new TObjectCreator(context, *FHandles, this);
    FCommands = new TDesignerCommands(context, *FHandles, this);
    AddActions();
    ConnectHandles();

    TProject& project = context.Project;
    connect(FCreator, &TObjectCreator::OnObjectCreated, this, &TDesignSurface::SetupObject);
    connect(FCommands, &TDesignerCommands::OnCloneEntries, this, &TDesignSurface::OnCloneEntries);
    connect(&project, &TProject::OnNotSavedDes, FHandles, &TStretchHandle::RefreshCompos);
    connect(&project.Design, &TDesign::OnLoaded, this, &TDesignSurface::DesignLoaded);
    connect(&project.Design, &TDesign::OnClearing, this, &TDesignSurface::DesignClearing);
    if (project.Design.pEdWindow())
        DesignLoaded();
    else
        UpdateActions();
}

TDesignSurface::~TDesignSurface() {
    delete FCommands; // It follows the focus, which moves while the widgets go.
    delete FObjectList;
    if (TWinControl* window = FHandles->ChildsOwner())
        window->setParent(nullptr); // It is the project's.
}

void TDesignSurface::BuildWidgets() {
    FCanvas = new TCanvas;
    FCanvas->installEventFilter(this);
    FNoObjects = NewEmptyHint(FCanvas);
    FHandles = new TStretchHandle(FCanvas);
    FHandles->ClipboardFormat = "Vantrelo Lumid Designer Objects";
    FObjectList = new TObjectList(*FHandles);
    setFocusProxy(FHandles);

    auto* scrollArea = new QScrollArea;
    scrollArea->setObjectName("ScrollBoxDes");
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(FCanvas);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scrollArea);
}

bool TDesignSurface::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize)
        FHandles->resize(FCanvas->size());
    return false;
}

void TDesignSurface::ConnectHandles() {
    FHandles->OnAllowSelect = [this](const TControl& control) { return AllowSelect(control); };
    connect(FHandles, &TStretchHandle::OnSelCtrlChange, this, &TDesignSurface::SelectionChanged);
    connect(FHandles, &TStretchHandle::OnReadComponentSetup, this, &TDesignSurface::SetupObject);
    connect(FHandles, &TStretchHandle::OnAfterDelete, this, &TDesignSurface::ObjectsDeleted);
    connect(FHandles, &TStretchHandle::OnAfterInsert, this, &TDesignSurface::UpdateEmptyHint);
    connect(FHandles, &TStretchHandle::OnAfterInsert, &FContext.Project, &TProject::SetNotSavedDes);
    connect(FHandles, &TStretchHandle::OnAfterMoveResize, &FContext.Project, &TProject::SetNotSavedDes);
    connect(FHandles, &TStretchHandle::OnDblClick, this, &TDesignSurface::OnEditContent);
    connect(FHandles, &TStretchHandle::OnContextPopup, this, &TDesignSurface::ShowPopup);
    connect(FHandles, &TStretchHandle::OnMoveSizeEnd, this, [this] { emit OnStatusText({}); });
    connect(FHandles, &TStretchHandle::OnMoveResizeMouse, this, [this](const QRect& frame) {
        emit OnStatusText(Format("  %d, %d  |  %d x %d", frame.x(), frame.y(), frame.width(), frame.height()));
    });
}

void TDesignSurface::AddActions() {
    const auto showWindowProperties = [this] {
        if (QAction* showDesigner = FContext.Actions.Find("acShowDesigner"))
            showDesigner->trigger();
        FHandles->SelectNothing();
    };
    FContext.Actions.AddAll({
        {"acShowPtWnd", "Fenstereigenschaften", showWindowProperties, WindowKindIcon},
        {"acImgLoad", "Bilddatei öffnen...", [this] { emit OnEditContent(); }, "document-open"},
        {"acMemLoad", "Text bearbeiten...", [this] { emit OnEditContent(); }, "document-edit"},
        {"acObjProperties", "Eigenschaften", [this] { emit OnPropertiesRequested(); }, "document-properties"},
    });
}

void TDesignSurface::UpdateActions() {
    const TActionList& actions = FContext.Actions;
    const bool isOpen = FHandles->ChildsParent();
    const auto kind = FHandles->SelectedCtrlsAreAll();
    actions.SetEnabled({"acShowPtWnd", "acObjProperties"}, isOpen);
    actions["acImgLoad"]->setVisible(kind == jkImage);
    actions["acMemLoad"]->setVisible(kind == jkMemo);
    FCreator->SetEnabled(isOpen);
    FCommands->UpdateActions();
}

void TDesignSurface::ShowPopup(QPoint globalPosition) {
    if (!FPopup) {
        const TActionList& actions = FContext.Actions;
        FPopup = new QMenu(this);
        FPopup->setObjectName("popStretch");
        actions.AddTo(*FPopup, {"acCut", "acCopy", "acPaste", "acClone", "-"});
        actions.AddTo(*FPopup->addMenu("Ausrichten"),
                      {"acAlignLeft", "acAlignRight", "acAlignTop", "acAlignBottom", "-", "acAlignCenterHorz",
                       "acAlignCenterVert", "acAlignCenterHorzCtrl", "acAlignCenterVertCtrl", "-",
                       "acAlignDistanceHorz", "acAlignDistanceVert"});
        actions.AddTo(*FPopup, {"acCtrlTop", "acCtrlBack", "-", "acImgLoad", "acMemLoad", "acObjProperties"});
    }
    FPopup->popup(globalPosition);
}

void TDesignSurface::DesignLoaded() {
    const TProject::TDontSetNotSaved quiet(FContext.Project);
    const TDesign& design = FContext.Project.Design;
    TJixPanel* window = design.pEdWindow();
    window->move(CanvasMargin, CanvasMargin);
    window->SetParent(FCanvas);
    window->lower();
    connect(window, &TControl::OnResize, this, &TDesignSurface::FitCanvas);
    design.pEdMain()->SetCaption({});

    FHandles->SetDesign(window, design.pEdMain());
    FHandles->ReadHooks = TDesign::ReadHooks(*window);
    FObjectList->Entries().Add(WindowKindCaption, WindowKindCaption, false);
    for (TControl* object : design.Objects())
        SetupObject(*object);
    FCommands->ApplyOptions();
    FitCanvas();
    UpdateEmptyHint();
    FHandles->SetSelCtrl();
}

void TDesignSurface::DesignClearing() {
    const TProject::TDontSetNotSaved quiet(FContext.Project);
    FHandles->SetDesign(nullptr, nullptr);
    FHandles->ReadHooks = {};
    FObjectList->Entries().Clear();
    FObjectList->ShowSelection();
    FNoObjects->hide();
    UpdateActions();
}

void TDesignSurface::FitCanvas() {
    const QRect window = FHandles->ChildsOwner()->geometry();
    FCanvas->setMinimumSize(window.size() + QSize(2 * CanvasMargin, 2 * CanvasMargin));
    const QPoint centered = window.center() - FNoObjects->rect().center();
    FNoObjects->move(std::max(centered.x(), CanvasMargin), std::max(centered.y(), CanvasMargin));
}

bool TDesignSurface::AllowSelect(const TControl& control) const {
    return KindOf(&control) && control.Owner() == FHandles->ChildsOwner() && &control != FHandles->ChildsParent() &&
           KindOf(control.Parent()) != jkWebBrowser;
}

/// For an object that is new, pasted, restored or part of a loaded design.
void TDesignSurface::SetupObject(TControl& control) {
    TJixObject* object = JixObjectOf(&control);
    if (!object)
        return;
    object->SetDesigning(true);
    FObjectList->Entries().Add(control.Name(), GetKindCaption(control), true);

    if (auto* windowed = qobject_cast<TWinControl*>(&control); windowed && object->Kind() != jkPanel)
        windowed->SetTabStop(false);
    if (auto* browser = qobject_cast<TJixWebBrowserStub*>(&control))
        browser->SetCaption(KindInfo(jkWebBrowser).Caption);
    if (const auto* pages = qobject_cast<TJixPageControl*>(&control)) {
        connect(pages, &TJixPageControl::OnPageDeleted, this, &TDesignSurface::ObjectsDeleted);
        connect(pages, &TJixPageControl::OnTabChanged, &FContext.Project, &TProject::SetNotSavedDes);
    }
}

void TDesignSurface::SelectionChanged() {
    const auto kind = FHandles->SelectedCtrlsAreAll();
    SetHelpContext(*FHandles, kind ? KindInfo(*kind).HelpContext : 0);
    UpdateActions();
    FObjectList->ShowSelection();
}

void TDesignSurface::ObjectsDeleted() {
    FObjectList->PurgeObjectList();
    UpdateEmptyHint();

    QString& toolTipCtrl = FContext.Project.Design.Options.ptWndToolTipCtrl;
    if (!ToolTipCtrlChoices().contains(toolTipCtrl, Qt::CaseInsensitive))
        toolTipCtrl = NoToolTipCtrl;
    FContext.Project.SetNotSavedDes();
}

void TDesignSurface::UpdateEmptyHint() {
    FNoObjects->setVisible(FContext.Project.Design.Objects().isEmpty());
}

bool TDesignSurface::HasFocus(const QWidget* activeControl) const {
    return isVisible() && FHandles->ChildsParent() && (!activeControl || activeControl == FHandles);
}

void TDesignSurface::PasteBitmap() {
    FCreator->PasteBitmap();
}

void TDesignSurface::RenameObject(TControl& object, const QString& niceName) {
    const QString oldName = object.Name();
    object.SetName(ObjectNamePrefix + niceName);
    FObjectList->Entries().Rename(oldName, object.Name());
    if (QString& toolTipCtrl = FContext.Project.Design.Options.ptWndToolTipCtrl;
        SameText(toolTipCtrl, StripObjectNamePrefix(oldName)))
        toolTipCtrl = niceName;
    FContext.Project.SetNotSavedDes();
}

QStringList TDesignSurface::ToolTipCtrlChoices() const {
    QStringList choices{NoToolTipCtrl};
    for (const TControl* object : FContext.Project.Design.Objects()) {
        if (KindOf(object) == jkMemo)
            choices += StripObjectNamePrefix(object->Name());
    }
    return choices;
}

TContentTree* TDesignSurface::GetDesTree() const {
    return FindTreeObject(FContext.Project.Design) ? &FContext.Project.Tree : nullptr;
}
