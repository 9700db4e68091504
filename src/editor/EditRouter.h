#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class TActionList;

enum TEditCommand { ecCut, ecCopy, ecPaste, ecUndo, ecRedo, ecSelectAll };

/// What carries a command out; empty when there is nothing to do.
using TEditHandler = std::function<void()>;

/// Says what a command means while `focus`, which may be null, has the focus.
using TEditRoute = std::function<TEditHandler(TEditCommand command, QWidget* focus)>;

/// Cut, copy, paste, undo, redo and select all. Each goes to the first route that has a use for it, and last to the
/// focused text input; it is enabled exactly while there is one.
class TEditRouter : public QObject {
public:
    TEditRouter(TActionList& actions, QWidget& window);

    void AddRoute(TEditRoute route) { FRoutes.push_back(std::move(route)); }

private:
    TEditHandler HandlerFor(TEditCommand command) const;
    QWidget* ActiveControl() const;
    void UpdateActions();

    TActionList& FActions;
    QWidget& FWindow;
    std::vector<TEditRoute> FRoutes;
    /// What had the focus before a menu took it.
    QPointer<QWidget> FBeforeMenu;
    bool FUpdating = false;
};
