#include "player/web/WebCommands.h"

#include "platform/Paths.h"
#include "platform/SpecialFolders.h"
#include "player/ActionParams.h"
#include "player/OpenMenu.h"
#include "player/web/JixWebBrowser.h"
#include "player/web/WebFindDlg.h"
#include "player/web/WebPrinting.h"
#include "player/web/WebProperties.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/FileDialog.h"

#include <QInputDialog>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>

namespace {

/// In the order of the file types that the save dialog offers.
constexpr std::array SaveFormats = {wsfComplete, wsfSingleFile, wsfHtmlOnly};

constexpr int TermBoxWidth = 320;

QString FileNameForTitle(QString title) {
    static const QRegularExpression forbidden(R"([\\/:*?"<>|.\s]+)");
    return title.replace(forbidden, " ").trimmed();
}

void SaveDocumentAs(TJixWebBrowser& browser) {
    if (!browser.View() || browser.Busy() || browser.View()->RunDialog(wdSave) != wdrMissing)
        return;
    const TTranslator& tl = browser.TL();
    TSaveDialog dialog(browser.window());
    dialog.Title = tl.Value("WebSaveCaption");
    dialog.Filter = Format("%s (*.htm)|*.htm;*.html|%s (*.mht)|*.mht|%s (*.htm)|*.htm;*.html",
                           tl.Value("WebSaveComplete"), tl.Value("WebSaveArchive"), tl.Value("WebSaveHtmlOnly"));
    dialog.DefaultExt = "htm";
    dialog.InitialDir = SpecialFolderPath(sfPersonal);
    dialog.FileName = FileNameForTitle(browser.View()->Document().Title);
    if (!dialog.Execute())
        return;

    const auto reportFailure = [&tl, text = Format(tl.Value("WebSaveError"), dialog.FileName)] {
        TranslatedMessageDlg(text, mtError, {mrOk}, tl);
    };
    browser.View()->Save(ResolvePath(dialog.FileName), SaveFormats.at(dialog.FilterIndex - 1),
                         [&browser, reportFailure](bool saved) {
                             // Queued, since the engine must not be entered again from a message box.
                             if (!saved)
                                 QMetaObject::invokeMethod(&browser, reportFailure, Qt::QueuedConnection);
                         });
}

void CreateDesktopShortcut(TJixWebBrowser& browser) {
    if (!browser.View())
        return;
    const TWebDocument page = browser.View()->Document();
    const bool created = CreateSpecialFolder(sfDesktopDirectory) &&
                         !CreateWebShortcut(SpecialFolderPath(sfDesktopDirectory), page.Title, page.Url).isEmpty();
    TranslatedMessageDlg(Format(browser.TL().Value(created ? "WebShortcutCreated" : "WebShortcutError"), page.Title),
                         created ? mtInformation : mtError, {mrOk}, browser.TL());
}

QString AskForTerm(const TJixWebBrowser& browser) {
    const TTranslator& tl = browser.TL();
    QInputDialog dialog(browser.window());
    dialog.setWindowTitle(tl.Value("WebMarkerCaption"));
    dialog.setLabelText(tl.Value("WebMarkerSearchTerm"));
    // Qt makes it only as wide as its buttons, which leaves little room for a phrase.
    dialog.resize(std::max(TermBoxWidth, dialog.sizeHint().width()), dialog.sizeHint().height());
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void MarkText(TJixWebBrowser& browser, const QString& text) {
    if (!browser.Busy() && browser.HasHTMLDocument())
        browser.View()->MarkText(text);
}

template <TWebCommand Command>
void PassOn(TJixWebBrowser& browser) {
    browser.ExecDocumentCommand(Command);
}

const std::map<TJixCommand, std::function<void(TJixWebBrowser&)>>& CommandsWithoutParameter() {
    static const std::map<TJixCommand, std::function<void(TJixWebBrowser&)>> commands = {
        {coWebSave, SaveDocumentAs},
        {coWebPrintDlg, PrintDocument},
        {coWebPrintPreview, ShowPrintPreview},
        {coWebPageSetup, ShowPageSetup},
        {coWebPropertiesDlg, ShowDocumentProperties},
        {coWebFindDlg, ShowFindDialog},
        {coWebToTop, PassOn<wcScrollToTop>},
        {coWebToBottom, PassOn<wcScrollToBottom>},
        {coWebBack, PassOn<wcBack>},
        {coWebForward, PassOn<wcForward>},
        {coWebStop, PassOn<wcStop>},
        {coWebRefresh, &TJixWebBrowser::RefreshSite},
        {coWebDesktopShortCut, CreateDesktopShortcut},
    };
    return commands;
}

} // namespace

void RunWebCommand(const TOpenMenu& menu, TJixCommand command, const TActionParams& params) {
    auto* browser = menu.FindObject<TJixWebBrowser>(params.P1);
    if (!browser)
        return;
    if (command == coWebNavigate)
        browser->NavigateTo(ResolveURL(menu, params.P2));
    else if (command == coWebHighlightText)
        MarkText(*browser, params.P2.isEmpty() ? AskForTerm(*browser) : params.P2);
    else
        CommandsWithoutParameter().at(command)(*browser);
}
