#pragma once

#include "player/ActionExecutor.h"
#include "player/MenuWindow.h"
#include "player/OpenMenu.h"
#include "player/opening/SingleInstance.h"
#include "player/pages/EntryDisplay.h"
#include "player/pages/FieldValues.h"
#include "player/pages/LongToolTips.h"
#include "player/pages/PageBuilder.h"
#include "player/pages/TreeSearch.h"

/// Whether the menu is to be shown. It is not after a failure, a cancelled choice, or a refused password or intro.
enum TLoadResult { lrReady, lrEnded, lrOpenElsewhere };

/// The player's main window. It owns the parts of the player, connects them, and leads them from start to end.
class TMainDlg : public TMenuWindow {
    Q_OBJECT
public:
    explicit TMainDlg(const TStartup& startup);
    ~TMainDlg() override;

    /// Finds and opens the project, asks for its passwords and runs its intro. `singleFile` may be empty.
    TLoadResult LoadFile(const QString& singleFile);

    /// Only after lrReady.
    void ShowMenu();

    void ShowAbout() const;

    const TOpenMenu& Menu() const { return FMenu; }
    const TActionExecutor& Executor() const { return FExecutor; }

signals:
    /// The user may leave, and the menu has cleaned up; the window is minimised and stays until the player ends.
    void OnClosed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool ReadPages(const QString& fileName);
    void ApplyOptions();
    bool AskPassword(const QString& password, const QString& infoKey);
    bool MayClose();
    void Restore();
    QString FontDir() const { return FMenu.MenuDir + "Fonts"; }

    TOpenMenu FMenu;
    bool FEnding = false;
    TSingleInstance FInstance;
    TFieldValues FFields{FMenu};
    TLongToolTips FToolTips{FMenu};
    TEntryDisplay FDisplay{FMenu, FFields, FToolTips};
    TTreeSearch FSearch{FMenu, FFields};
    TActionExecutor FExecutor{FMenu, *this};
    TPageBuilder FPages{FMenu, {FExecutor, FDisplay, FToolTips, FSearch}};
};
