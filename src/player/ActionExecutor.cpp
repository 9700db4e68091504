#include "player/ActionExecutor.h"

#include "foundation/widgets/Controls.h"
#include "menu/controls/JixTree.h"
#include "menu/controls/QivPageControl.h"
#include "menu/model/PageReference.h"
#include "platform/Paths.h"
#include "player/ActionParams.h"
#include "player/OpenMenu.h"
#include "player/actions/ExecuteCommand.h"
#include "player/actions/ShellCommands.h"
#include "player/actions/WindowCommands.h"
#include "player/util/Launch.h"
#include "player/web/WebCommands.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"

#include <QMenu>

namespace {

constexpr int NextPageNumber = -1;
constexpr int PreviousPageNumber = -2;

void ShowPage(const TOpenMenu& menu, const TActionParams& params) {
    const TPageReferenceCheck check = CheckPageReference({.ObjName = params.P1, .PageNr = params.P2}, &menu.Objects);
    if (!check.Msg.isEmpty())
        return;
    const int number = StrToInt(params.P2);
    if (number == PreviousPageNumber)
        check.PageControl->PrevPage();
    else if (number == NextPageNumber)
        check.PageControl->NextPage();
    else
        check.PageControl->SetActiveTab(number - 1);
}

} // namespace

TActionExecutor::TActionExecutor(TOpenMenu& menu, QWidget& window) : FMenu(menu), FWindow(window) {}

void TActionExecutor::ExecuteAction(TControl& sender, TActionPhase phase) {
    const TJixInfo* info = GetJixInfoOf(&sender);
    if (!info)
        return;
    if (phase == apClick)
        Click(*info, &sender);
    else
        FollowMouseButton(*info, sender, phase == apMouseDown);
}

void TActionExecutor::ExecuteAction(const TQivMenuEntry& entry) {
    Click(entry.JixInfo, nullptr);
}

void TActionExecutor::Click(const TJixInfo& info, TControl* sender) {
    TContentNode* entry = FMenu.EntryOf(sender);
    const TActionParams params = ResolveActionParams(FMenu, entry, info);
    emit OnLongToolTip(info, entry);
    if (IsCommandIn(info.JixCommand, coWebNavigate, coWebDesktopShortCut))
        RunWebCommand(FMenu, info.JixCommand, params);
    else
        RunCommand(info.JixCommand, params, sender);
}

void TActionExecutor::FollowMouseButton(const TJixInfo& info, TControl& sender, bool pressed) {
    const TJixCommand command = info.JixCommand;
    if (command == coVideoStepForward || command == coVideoStepBack) {
        const TActionParams params = ResolveActionParams(FMenu, FMenu.EntryOf(&sender), info);
        pressed ? FVideo.BeginStepping(command, params) : FVideo.EndStepping(params);
    } else if (command == coNone && pressed && JixObjectOf(&sender)->Kind() != jkButton) {
        emit OnDrag(sender);
    }
}

void TActionExecutor::RunCommand(TJixCommand command, const TActionParams& params, const TControl* sender) {
    // clang-format off
    switch (command) {
    case coExecute:      if (TExecuteCommand(FMenu, FWindow, FSoundPlayer, params).Run()) emit OnClose(); break;
    case coMsg:          ShowTextWindow(FMenu, FWindow, params); break;
    case coUrl:          OpenAddress(FMenu, params.P1); break;
    case coMail:         WriteMail(FMenu, {params.P1, params.P2, params.P3}); break;
    case coExit:         emit OnClose(); break;
    case coBrowse:       BrowseFolder(FMenu, params.P1); break;
    case coCopyFiles:    ShowCopyDialog(FMenu, FWindow, params); break;
    case coMusic:        FSoundPlayer.TogglePlay(); break;
    case coMinimize:     emit OnMinimize(); break;
    case coViewImg:      ShowPictureWindow(FMenu, sender, params); break;
    case coPrint:        PrintFile(FMenu, params.P1, params.P2); break;
    case coShowPage:     ShowPage(FMenu, params); break;
    case coPopupMenu:    ShowPopupMenu(params.P1, sender); break;
    case coTreeSearch:   emit OnSearch(); break;
    case coTreeExpand:   FMenu.Tree->Tree().SetAllExpanded(true); break;
    case coTreeCollapse: FMenu.Tree->Tree().SetAllExpanded(false); break;
    case coVideoPlay:    FVideo.Play(params); break;
    case coVideoPause:   FVideo.Pause(params); break;
    case coVideoStop:    FVideo.Stop(params); break;
    // Video steps follow the mouse button, and the tab commands belong to the script of an entry.
    default:             break;
    }
    // clang-format on
}

void TActionExecutor::ShowPopupMenu(const QString& menuName, const TControl* sender) {
    // It stays: a menu that deletes itself on closing would go while one of its items still shows a dialog.
    if (!FPopAction)
        FPopAction = new QMenu(&FWindow);
    if (!FMenu.Project.Menus.FillPopup(menuName, *FPopAction, false))
        ShowError(Format("Das Popup-Menü \"%s\" existiert nicht oder ist leer.", menuName));
    else if (sender)
        PopupMenuBelow(*FPopAction, *sender);
    else
        FPopAction->popup(QCursor::pos());
}

void TActionExecutor::StartMusic() {
    if (FMenu.Options.eMusik.isEmpty())
        return;
    FSoundPlayer.FileName = ToNativePath(FMenu.MenuDir + FMenu.Options.eMusik);
    FSoundPlayer.LOOP = FMenu.Options.cbLoop;
    if (FileExists(FSoundPlayer.FileName))
        FSoundPlayer.Play();
    else
        ShowError(Format("Hintergrundmusik \"%s\" wurde nicht gefunden!", FSoundPlayer.FileName));
}
