#include "player/actions/WindowCommands.h"

#include "foundation/files/PathText.h"
#include "foundation/graphics/Colors.h"
#include "foundation/text/Split.h"
#include "menu/objects/JixImage.h"
#include "menu/viewers/ViewImgDlg.h"
#include "platform/Paths.h"
#include "player/ActionParams.h"
#include "player/OpenMenu.h"
#include "player/TextWindows.h"
#include "player/actions/ShellCommands.h"
#include "player/dialogs/CopyFilesDlg.h"
#include "player/dialogs/QivUnzipDlg.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

namespace {

/// The action's size, with the project's for each side that it leaves open.
QSize WindowSize(const QString& text, QSize standard) {
    const QSize size = ParseWindowSize(text);
    return {size.width() > 0 ? size.width() : standard.width(), size.height() > 0 ? size.height() : standard.height()};
}

TPicture PictureToShow(const QString& path, const TControl* sender) {
    if (!FileExists(path)) {
        const auto* image = qobject_cast<const TJixImage*>(sender);
        return !image ? TPicture() : image->Style() == isPicture ? image->PictureOriginal() : image->Picture();
    }
    try {
        return TPicture::FromFile(path);
    } catch (const Exception& error) {
        ShowError(Format("Aktion \"Bild in Fenster anzeigen\", Datei \"%s\"", path) + CRLF + error.Message());
        return {};
    }
}

void Propose(TDestinationDlg& dialog, const TOpenMenu& menu, const QString& destination) {
    dialog.Destination = destination;
    dialog.IniName = menu.IniName();
    dialog.IniFormat = menu.Paths.IniFormat;
}

} // namespace

QSize ParseWindowSize(const QString& text) {
    const qsizetype x = text.indexOf(u'x', 0, Qt::CaseInsensitive);
    if (x < 0)
        return {0, 0};
    return {Trim(text.left(x)).toInt(), Trim(text.mid(x + 1)).toInt()};
}

QString ExpandTargetPlaceholder(const TShellFolders& folders, const QString& text) {
    if (!text.startsWith(u'?'))
        return text;
    const TTextHalves parts = SplitAtText(ToStoredPath(text.mid(1)), "\\");
    return ToNativePath(CombinePath(folders.GetShellPath(u'%' + parts.Left + u'%'), parts.Right));
}

bool ConfirmInstallMessage(const TOpenMenu& menu, QWidget& window) {
    return !menu.Options.cbShowInstMsg || MakeInstallMessage(menu).Execute(menu.LngIniFile, &window) == mrOk;
}

void ShowTextWindow(const TOpenMenu& menu, QWidget& window, const TActionParams& params) {
    TViewTxtDlg viewer = MakeTextWindow(menu, params.P1);
    viewer.Caption = window.windowTitle();
    viewer.Title = params.P3;
    if (!params.P2.isEmpty())
        viewer.TextFile = menu.MenuDir + params.P2;
    const QSize size = WindowSize(params.P4, {viewer.Width, viewer.Height});
    viewer.Width = size.width();
    viewer.Height = size.height();
    viewer.Execute(menu.LngIniFile, &window);
}

void ShowPictureWindow(const TOpenMenu& menu, const TControl* sender, const TActionParams& params) {
    const TProjectOptions& options = menu.Options;
    TViewImgDlg viewer;
    viewer.Picture = PictureToShow(ToNativePath(menu.MenuDir + params.P1), sender);
    viewer.SetCaption(params.P2);
    viewer.Color = viewer.ToolbarColor = params.P3.isEmpty() ? options.ImgWndColor : HtmlHexToColor(params.P3, clBlack);
    const QSize size = WindowSize(params.P4, {options.ImgWndWidth, options.ImgWndHeight});
    viewer.Width = size.width();
    viewer.Height = size.height();
    viewer.StoreSize = options.ImgWndStoreSize;
    viewer.IniName = menu.IniName();
    viewer.IniFormat = menu.Paths.IniFormat;
    viewer.Execute(menu.LngIniFile);
}

void ShowCopyDialog(const TOpenMenu& menu, QWidget& window, const TActionParams& params) {
    if (!ConfirmInstallMessage(menu, window))
        return;
    TCopyFilesDlg dialog;
    dialog.SetSource(ToNativePath(NamesMedium(params.P1) ? menu.MenuDir : CombinePath(menu.MenuDir, params.P1)));
    dialog.Caption = params.P2;
    dialog.Title = params.P3;
    Propose(dialog, menu, params.P4.isEmpty() ? menu.DestPath() : ExpandTargetPlaceholder(menu.Paths, params.P4));
    dialog.Execute(TQivIni(menu.LngIniFile), menu.TL);
}

bool ShowUnzipDialog(const TOpenMenu& menu, const QString& archive, const QString& program,
                     const QString& commandLine) {
    TQivUnzipDlg dialog;
    dialog.FileName = ToNativePath(archive);
    if (!FileExists(archive)) {
        menu.ShowTranslatedError(Format(menu.TL.Value("ExtractNotFound"), dialog.FileName));
        return false;
    }
    dialog.ExecAfterUnzip = program;
    dialog.ExecAfterUnzipParam = commandLine;
    Propose(dialog, menu, menu.DestPath());
    dialog.Execute(menu.LngIniFile, menu.TL);
    return true;
}
