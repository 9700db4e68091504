#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QWidget;
class TContentTreeView;
class TEditorContext;
class TStretchHandle;

/// The commands for grid, lock, alignment, order, delete and duplicate, and the designer's two dialogs.
class TDesignerCommands : public QObject {
    Q_OBJECT

public:
    TDesignerCommands(TEditorContext& context, TStretchHandle& handles, QObject* parent);

    /// Gives the handles and the actions the design's grid and lock, and marks nothing changed.
    void ApplyOptions();
    void UpdateActions();

signals:
    void OnCloneEntries();

private:
    /// An action, and how many objects have to be selected for it.
    struct TCommand {
        QAction* Action;
        int MinSelected;
    };

    void AddArrangeActions();
    void AddGridActions();
    void AddOtherActions();

    void SetGridMode(int mode);
    void ToggleLock();
    void SendToBack();
    void EditOptions();
    void EditTabOrder();

    void FocusChanged(QWidget* focus);
    TContentTreeView* TreeToCloneIn() const;
    void UpdateClone();
    void Clone();

    TEditorContext& FContext;
    TStretchHandle& FHandles;
    std::vector<TCommand> FCommands;
    /// The focus, but not the menus that borrow it.
    QPointer<QWidget> FActiveControl;
};
