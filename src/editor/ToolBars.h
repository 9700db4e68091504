#pragma once

#include <QObject>

class QMainWindow;
class QToolBar;
class TEditorContext;

/// The editor's three toolbars, which the author may rearrange, and the commands for that.
class TToolBars : public QObject {
public:
    /// Every other action has to exist by now.
    TToolBars(TEditorContext& context, QMainWindow& window);

    /// The second row belongs to the view that is showing.
    void ShowFor(bool projectOpen, bool designerShown);

private:
    struct TLayout;

    QToolBar* Create(const TLayout& layout, QMainWindow& window);

    TEditorContext& FContext;
    QToolBar* FToolBarJix;
    QToolBar* FToolBarDes;
};
