#pragma once

#include "menu/model/JixInfo.h"
#include "player/actions/VideoCommands.h"
#include "player/sound/QivSoundPlayer.h"

#include <QObject>

class QMenu;
class QWidget;
class TContentNode;
class TControl;
class TOpenMenu;
struct TActionParams;
struct TQivMenuEntry;

enum TActionPhase { apClick, apMouseDown, apMouseUp };

/// Runs the actions of page objects and menu entries, and plays the background music. It reports its own failures.
class TActionExecutor : public QObject {
    Q_OBJECT
public:
    /// `window` is the parent of its dialogs. The project may be opened later.
    TActionExecutor(TOpenMenu& menu, QWidget& window);

    void ExecuteAction(TControl& sender, TActionPhase phase = apClick);
    void ExecuteAction(const TQivMenuEntry& entry);

    /// Plays the project's music, when it has any; a missing file is reported.
    void StartMusic();
    void StopMusic() { FSoundPlayer.Stop(); }
    bool IsMusicPlaying() const { return FSoundPlayer.IsPlaying(); }

signals:
    /// Before a click runs its command. `entry` may be null.
    void OnLongToolTip(const TJixInfo& info, TContentNode* entry);
    /// An object without a command, other than a button, was pressed; a window without a border follows the mouse.
    void OnDrag(QWidget& object);
    /// The window may ask the user first, and stay open.
    void OnClose();
    void OnMinimize();
    void OnSearch();

private:
    /// `sender` is null for a menu entry.
    void Click(const TJixInfo& info, TControl* sender);
    void FollowMouseButton(const TJixInfo& info, TControl& sender, bool pressed);
    void RunCommand(TJixCommand command, const TActionParams& params, const TControl* sender);
    void ShowPopupMenu(const QString& menuName, const TControl* sender);

    TOpenMenu& FMenu;
    QWidget& FWindow;
    QMenu* FPopAction = nullptr;
    TQivSoundPlayer FSoundPlayer;
    TVideoCommands FVideo{FMenu, FSoundPlayer};
};
