#pragma once

class QMenu;
class QMenuBar;
class TEditorContext;

/// The editor's menu bar, laid out from the actions that the collaborators have added.
class TMainMenu {
public:
    TMainMenu(TEditorContext& context, QMenuBar& bar);

    /// Without a project all four view-bound menus are off; with one, that of the other view's objects is.
    void EnableFor(bool projectOpen, bool designerShown);

private:
    QMenu* FMenJix;
    QMenu* FMenEntry;
    QMenu* FMenDes;
    QMenu* FMenObj;
};
