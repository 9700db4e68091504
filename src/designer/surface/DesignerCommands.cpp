#include "designer/surface/DesignerCommands.h"

#include "designer/dialogs/OptioDesDlg.h"
#include "designer/dialogs/TabOrderDlg.h"
#include "designer/surface/StretchHandle.h"
#include "menu/controls/QivImage.h"
#include "menu/model/ContentTreeView.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Icons.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int StandardGridStep = 8;

struct TGridAction {
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* Icon;
};

/// In the order of TGridMode.
constexpr TGridAction GridActions[] = {
    {"acRasterKeins", "Keins", "Raster ausschalten", "edit-none"},
    {"acRasterStandard", "8 Pixel", "Rastergröße 8 Pixel", "grid-rectangular"},
    {"acRasterUser", "X Pixel", "Rastergröße X Pixel", "labplot-editgrid"},
};
constexpr int GridModeCount = std::size(GridActions);

} // namespace

TDesignerCommands::TDesignerCommands(TEditorContext& context, TStretchHandle& handles, QObject* parent)
    : QObject(parent), FContext(context), FHandles(handles) {
    AddArrangeActions();
    AddGridActions();
    AddOtherActions();
    ApplyOptions();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focus) { FocusChanged(focus); });
}

void TDesignerCommands::AddArrangeActions() {
    const auto add = [this](const char* name, const char* caption, const char* icon, int minSelected,
                            const std::function<void()>& arrange) {
        const auto execute = [this, arrange] {
            FContext.Project.SetNotSavedDes();
            arrange();
        };
        FCommands.push_back({FContext.Actions.Add({name, caption, execute, icon}), minSelected});
    };
    const auto align = [this](Qt::AlignmentFlag where) { return [this, where] { FHandles.Align(where); }; };
    const auto center = [this](Qt::Orientation along) { return [this, along] { FHandles.CenterInParent(along); }; };
    const auto spread = [this](Qt::Orientation along) { return [this, along] { FHandles.AlignDistance(along); }; };

    add("acAlignLeft", "Linksbündig", "align-horizontal-left", 2, align(Qt::AlignLeft));
    add("acAlignRight", "Rechtsbündig", "align-horizontal-right", 2, align(Qt::AlignRight));
    add("acAlignTop", "Nach oben", "align-vertical-top", 2, align(Qt::AlignTop));
    add("acAlignBottom", "Nach unten", "align-vertical-bottom", 2, align(Qt::AlignBottom));
    add("acAlignCenterHorz", "Horizontal zentriert", "align-horizontal-center", 2, align(Qt::AlignHCenter));
    add("acAlignCenterVert", "Vertikal zentriert", "align-vertical-center", 2, align(Qt::AlignVCenter));
    add("acAlignCenterHorzCtrl", "Horizontal zentriert im Elternobjekt", "distribute-horizontal-page", 1,
        center(Qt::Horizontal));
    add("acAlignCenterVertCtrl", "Vertikal zentriert im Elternobjekt", "distribute-vertical-page", 1,
        center(Qt::Vertical));
    add("acAlignDistanceHorz", "Gleicher Abstand horizontal", "distribute-horizontal-equal", 3, spread(Qt::Horizontal));
    add("acAlignDistanceVert", "Gleicher Abstand vertikal", "distribute-vertical-equal", 3, spread(Qt::Vertical));
    add("acCtrlTop", "Nach vorne setzen", "object-order-front", 1, [this] { FHandles.BringToFront(); });
    add("acCtrlBack", "Nach hinten setzen", "object-order-back", 1, [this] { SendToBack(); });
    add("acCtrlDel", "Löschen", "edit-delete", 1, [this] { FHandles.DeleteChilds(); });
}

void TDesignerCommands::AddGridActions() {
    auto* modes = new QActionGroup(this);
    for (int mode = 0; mode < GridModeCount; ++mode) {
        const TGridAction& info = GridActions[mode];
        QAction* action = FContext.Actions.Add(
            {info.Name, info.Caption, [this, mode] { SetGridMode(mode); }, nullptr, nullptr, info.Hint, true});
        FCommands.push_back({modes->addAction(action), 0});
    }
    const auto nextMode = [this] { SetGridMode((GridModeOf(FContext.Project.Design.Options) + 1) % GridModeCount); };
    FCommands.push_back(
        {FContext.Actions.Add({"acRaster", "Raster", nextMode, nullptr, nullptr, "Raster an-/ausschalten"}), 0});
}

void TDesignerCommands::AddOtherActions() {
    const TActionInfo table[] = {
        {"acCtrlsLock", "Alle Objekte fixieren", [this] { ToggleLock(); }, "object-locked", nullptr, {}, true},
        {"acTabOrder", "Tabulatorreihenfolge...", [this] { EditTabOrder(); }, "format-list-ordered"},
        {"acDesOptions", "Designer-Einstellungen...", [this] { EditOptions(); }, "tool_pagelayout"},
    };
    for (const TActionInfo& info : table)
        FCommands.push_back({FContext.Actions.Add(info), 0});
    FContext.Actions.Add({"acClone", "Duplizieren", [this] { Clone(); }, "edit-duplicate", "Ctrl+D"});
}

void TDesignerCommands::UpdateActions() {
    for (const TCommand& command : FCommands)
        command.Action->setEnabled(FHandles.ChildsParent() && FHandles.ChildCount() >= command.MinSelected);
    UpdateClone();
}

void TDesignerCommands::ApplyOptions() {
    const TDesignOptions& options = FContext.Project.Design.Options;
    const TActionList& actions = FContext.Actions;
    const TGridMode mode = GridModeOf(options);
    const int userStep = std::clamp(options.udRaster, 1, MaxUserGridStep);
    FHandles.SetGrid(mode == gmNone ? 1 : mode == gmUser ? userStep : StandardGridStep);
    actions[GridActions[mode].Name]->setChecked(true);
    actions["acRaster"]->setIcon(Icon(GridActions[mode].Icon));
    actions["acRasterUser"]->setText(Format("%d Pixel", userStep));
    SetActionHint(*actions["acRasterUser"], Format("Rastergröße %d Pixel", userStep));

    FHandles.SetLocked(options.acCtrlsLock);
    actions["acCtrlsLock"]->setChecked(options.acCtrlsLock);
}

void TDesignerCommands::SetGridMode(int mode) {
    FContext.Project.Design.Options.rgRaster = mode;
    ApplyOptions();
    FContext.Project.SetNotSavedDes();
}

void TDesignerCommands::ToggleLock() {
    FContext.Project.Design.Options.acCtrlsLock = !FHandles.Locked();
    ApplyOptions();
    FContext.Project.SetNotSavedDes();
}

void TDesignerCommands::SendToBack() {
    FHandles.SendToBack();
    FContext.Project.Design.fillEdMain()->SendToBack();
}

void TDesignerCommands::EditOptions() {
    TOptioDesDlg dialog(FContext.Project.Design.Options, FHandles.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.SaveTo(FContext.Project.Design.Options);
    ApplyOptions();
    FContext.Project.SetNotSavedDes();
}

void TDesignerCommands::EditTabOrder() {
    const TWinControl* container = FHandles.Attached() ? FHandles.SelectedCtrl()->Parent() : FHandles.ChildsParent();
    TTabOrderDlg dialog(*container, FContext.Paths, FHandles.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.Apply();
    FContext.Project.SetNotSavedDes();
}

void TDesignerCommands::FocusChanged(QWidget* focus) {
    if (!focus || qobject_cast<QMenu*>(focus) || qobject_cast<QMenuBar*>(focus))
        return;
    FActiveControl = focus;
    if (const auto* tree = qobject_cast<TContentTreeView*>(focus)) {
        const QItemSelectionModel* selection = tree->selectionModel();
        connect(selection, &QItemSelectionModel::selectionChanged, this, &TDesignerCommands::UpdateClone,
                Qt::UniqueConnection);
        connect(selection, &QItemSelectionModel::currentChanged, this, &TDesignerCommands::UpdateClone,
                Qt::UniqueConnection);
    }
    UpdateClone();
}

TContentTreeView* TDesignerCommands::TreeToCloneIn() const {
    auto* tree = qobject_cast<TContentTreeView*>(FActiveControl);
    return tree && tree->isVisible() && tree->selectionModel()->isSelected(tree->currentIndex()) ? tree : nullptr;
}

void TDesignerCommands::UpdateClone() {
    const bool inDesign = FActiveControl == &FHandles && FHandles.isVisible() && FHandles.Attached();
    FContext.Actions["acClone"]->setEnabled(inDesign || TreeToCloneIn());
}

void TDesignerCommands::Clone() {
    if (TreeToCloneIn())
        emit OnCloneEntries();
    else if (FHandles.isVisible())
        FHandles.DuplicateChilds();
}
