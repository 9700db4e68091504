#include "player/TextWindows.h"

#include "foundation/files/PathText.h"
#include "menu/model/RvfString.h"
#include "player/OpenMenu.h"
#include "toolkit/io/FileNames.h"

namespace {

void SetViewTextDlgText(TViewTxtDlg& window, const QString& value) {
    if (const auto rich = StripRVFStringHeader(value))
        window.SetTextRVF(rich->Rvf());
    else
        window.SetTextPlain(value);
}

} // namespace

TViewTxtDlg MakeTextWindow(const TOpenMenu& menu, const QString& text) {
    const TProjectOptions& options = menu.Options;
    TViewTxtDlg window;
    SetViewTextDlgText(window, text);
    window.Width = options.MsgWndWidth;
    window.Height = options.MsgWndHeight;
    window.StoreSize = options.MsgWndStoreSize;
    window.IniName = menu.IniName();
    window.IniFormat = menu.Paths.IniFormat;
    window.ColorMemo = options.UseMsgWndColorMemo ? options.MsgWndColorMemo : clWindow;
    window.ColorTitle = options.UseMsgWndColorTitle ? options.MsgWndColorTitle : clWindow;
    window.TitleTextColor = options.UseMsgWndTitleTextColor ? options.MsgWndTitleTextColor : clWindowText;
    window.Color = options.UseMsgWndColor ? options.MsgWndColor : clBtnFace;
    return window;
}

TViewTxtDlg MakeInstallMessage(const TOpenMenu& menu) {
    const TProjectOptions& options = menu.Options;
    TViewTxtDlg window = MakeTextWindow(menu, options.mInstMsg);
    window.Caption = options.eInstMsgTitle;
    window.Title = options.eInstMsgHeading;
    window.AcceptForm = options.cbInstMsgOnlyAccept;
    if (const QString& file = options.eInstMsgFile; !file.isEmpty())
        window.TextFile = ExtractFileDrive(file).isEmpty() ? CombinePath(menu.MenuDir, file) : file;
    return window;
}

TViewTxtDlg MakeIntroMessage(const TOpenMenu& menu) {
    const TProjectOptions& options = menu.Options;
    TViewTxtDlg window = MakeTextWindow(menu, options.mIntroMsg);
    window.Caption = options.eIntroMsgTitle;
    window.Title = options.eIntroMsgHeading;
    window.AcceptForm = options.cbIntroMsgOnlyAccept;
    return window;
}
