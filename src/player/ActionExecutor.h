#pragma once

#include "menu/model/JixInfo.h"

#include <QObject>

class QWidget;
class TContentNode;
class TControl;
class TOpenMenu;
struct TQivMenuEntry;

enum TActionPhase { apClick, apMouseDown, apMouseUp };

/// Runs the actions of page objects and menu entries, and plays the background music. It reports its own failures.
class TActionExecutor : public QObject {
    Q_OBJECT
public:
    /// `window` is the parent of its dialogs. The project may be opened later.
    TActionExecutor(TOpenMenu& menu, QWidget& window);
    ~TActionExecutor() override;

    void ExecuteAction(TControl& sender, TActionPhase phase = apClick);
    void ExecuteAction(const TQivMenuEntry& entry);

    /// Plays the project's music, when it has any; a missing file is reported.
    void StartMusic();
    void StopMusic();

signals:
    /// Before a click runs its command. `entry` may be null.
    void OnLongToolTip(const TJixInfo& info, TContentNode* entry);
    /// An object without a command, other than a button, was pressed; a window without a border follows the mouse.
    void OnDrag(QWidget& object);
    /// The window may ask the user first, and stay open.
    void OnClose();
    void OnMinimize();
    void OnSearch();
};
