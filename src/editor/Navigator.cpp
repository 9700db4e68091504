#include "editor/Navigator.h"

#include "editor/NavDlg.h"
#include "project/EditorContext.h"

namespace {

/// Leaves the property help and the status bar uncovered.
constexpr int RoomBelow = 150;

} // namespace

TNavigator::TNavigator(TEditorContext& context, QWidget& mainWindow)
    : FContext(context), FMainWindow(mainWindow),
      FAction(context.Actions.Add(
          {.Name = "acNavigator", .Caption = "Navigator anzeigen", .Icon = "compass", .Checkable = true})) {
    connect(FAction, &QAction::toggled, this, &TNavigator::SetShown);
}

void TNavigator::Introduce() {
    if (std::exchange(FIntroduced, true))
        return;
    FAction->setChecked(true);
    FDialog->AlignWnd(RoomBelow);
    FDialog->Flash();
}

void TNavigator::SetShown(bool shown) {
    if (!FDialog) {
        FDialog = new TNavDlg(FContext, &FMainWindow);
        connect(FDialog, &TNavDlg::OnVisibleChanged, FAction, &QAction::setChecked);
    }
    FDialog->setVisible(shown);
}
