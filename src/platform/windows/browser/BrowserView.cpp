#include "platform/windows/browser/BrowserView.h"

#include <QMap>
#include <QRegularExpression>
#include <exdispid.h>

#include <algorithm>

namespace {

const QUrl BlankPage("about:blank");
constexpr int LoadPollMs = 100;
constexpr int RefreshCompletely = 3;

/// A command of the document, under its two names.
struct TEditCommand {
    OLECMDID Id;
    const char* Name;
};

const QMap<TWebCommand, TEditCommand> EditCommands = {{wcUndo, {OLECMDID_UNDO, "Undo"}},
                                                      {wcCut, {OLECMDID_CUT, "Cut"}},
                                                      {wcCopy, {OLECMDID_COPY, "Copy"}},
                                                      {wcPaste, {OLECMDID_PASTE, "Paste"}},
                                                      {wcSelectAll, {OLECMDID_SELECTALL, "SelectAll"}}};

const QMap<TWebDialog, OLECMDID> DialogCommands = {{wdSave, OLECMDID_SAVEAS},
                                                   {wdPrint, OLECMDID_PRINT},
                                                   {wdPrintPreview, OLECMDID_PRINTPREVIEW},
                                                   {wdPageSetup, OLECMDID_PAGESETUP}};

/// The control names a local file now by its address and now by its path.
QUrl UrlOf(const TOleValue& address) {
    static const QRegularExpression pathStart(R"(^([A-Za-z]:|\\)\\)");
    QString text = address.ToString();
    return text.contains(pathStart) ? QUrl::fromLocalFile(text.replace(u'\\', u'/')) : QUrl(text);
}

bool IsShownByControl(const QUrl& url) {
    static const QStringList schemes = {"about", "blob", "data", "file", "http", "https", "javascript", "mhtml", "res"};
    return schemes.contains(url.scheme());
}

} // namespace

TBrowserView::TBrowserView(TWebViewListener& listener, QWidget* parent)
    : FListener(listener), FWidget(new TBrowserWidget(*this, parent)) {
    FLoadPoll.callOnTimeout(this, &TBrowserView::PollLoad);
    Control().Set("RegisterAsDropTarget", false);
}

void TBrowserView::Navigate(const QUrl& url, TWebHistory history) {
    BeginLoad();
    if (url.isValid() && IsShownByControl(url)) {
        // Not encoded: the control would read the bytes of a file's name in the ANSI code page.
        TOleValue address = url.toString();
        TOleValue flags = history == whReplaceEntry ? int(navNoHistory) : 0;
        TOleValue none;
        if (SUCCEEDED(FWidget->Browser()->Navigate2(address.Raw(), flags.Raw(), none.Raw(), none.Raw(), none.Raw())))
            return;
    } else if (url.isValid()) {
        RequestExternal(url);
    }
    FinishLoad();
}

TWebDocument TBrowserView::Document() const {
    TWebDocument document = Html().Facts();
    document.Url = UrlOf(Control()["LocationURL"]);
    document.Title = Control()["LocationName"].ToString();
    return document;
}

bool TBrowserView::IsEnabled(TWebCommand command) const {
    if (command == wcBack || command == wcForward)
        return command == wcBack ? FCanGoBack : FCanGoForward;
    return !EditCommands.contains(command) || Html().IsCommandEnabled(EditCommands[command].Name);
}

void TBrowserView::Execute(TWebCommand command) {
    IWebBrowser2& browser = *FWidget->Browser();
    switch (command) {
    case wcBack:
        browser.GoBack();
        break;
    case wcForward:
        browser.GoForward();
        break;
    case wcStop:
        browser.Stop();
        FinishLoad();
        break;
    case wcRefresh:
    case wcRefreshCompletely:
        BeginLoad();
        if (FAILED(command == wcRefresh ? browser.Refresh() : browser.Refresh2(TOleValue(RefreshCompletely).Raw())))
            FinishLoad();
        break;
    case wcScrollToTop:
    case wcScrollToBottom:
        Html().ScrollTo(command == wcScrollToTop ? 0 : INT_MAX);
        break;
    default:
        browser.ExecWB(EditCommands[command].Id, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr);
    }
}

void TBrowserView::Find(const TWebSearch& search, TResultHandler found) {
    FLastHit = search.Text.isEmpty() ? TOleValue() : Html().Find(search, FLastHit);
    Answer(found, FLastHit.Object() != nullptr);
}

TWebDialogResult TBrowserView::RunDialog(TWebDialog dialog) {
    const ComPtr<IWebBrowser2> browser = FWidget->Browser();
    OLECMDF status{};
    if (FAILED(browser->QueryStatusWB(DialogCommands[dialog], &status)) || !(status & OLECMDF_ENABLED))
        return wdrDone;
    const OLECMDEXECOPT option = dialog == wdPrintPreview ? OLECMDEXECOPT_DONTPROMPTUSER : OLECMDEXECOPT_PROMPTUSER;
    const HRESULT result = browser->ExecWB(DialogCommands[dialog], option, nullptr, nullptr);
    return SUCCEEDED(result) ? wdrDone : result == OLECMDERR_E_CANCELED ? wdrCanceled : wdrFailed;
}

void TBrowserView::HandleEvent(const TBrowserEvent& event) {
    switch (event.Id) {
    case DISPID_BEFORENAVIGATE2: // frame, address, ...
        return BeforeNavigate(event);
    case DISPID_NAVIGATECOMPLETE2: // frame, address
        if (IsTopFrame(event[0]))
            Later([this] { FListener.Navigated(); });
        return;
    case DISPID_DOCUMENTCOMPLETE: // frame, address
    case DISPID_NAVIGATEERROR:
        if (IsTopFrame(event[0]))
            FinishLoad();
        return;
    case DISPID_PROGRESSCHANGE:
        return ReportProgress(event[0].ToInt(), event[1].ToInt());
    case DISPID_COMMANDSTATECHANGE:
        return NoteHistory(event[0].ToInt(), event[1].ToBool());
    case DISPID_TITLECHANGE:
        return Later([this, title = event[0].ToString()] { FListener.TitleChanged(title); });
    case DISPID_STATUSTEXTCHANGE:
        return Later([this, text = event[0].ToString()] { FListener.StatusTextChanged(text); });
    case DISPID_NEWWINDOW3: // window, cancel, flags, opener's address, address
        if (!FListener.NewWindowRequested(UrlOf(event[4])))
            event.Cancel();
        return;
    case DISPID_FILEDOWNLOAD: // whether the control can show the file, cancel
        if (!event[0].ToBool()) {
            event.Cancel();
            RequestExternal(FLastTarget);
            FinishLoad();
        }
        return;
    case DISPID_WINDOWCLOSING:
        event.Cancel();
        return Later([this] { Navigate(BlankPage, whReplaceEntry); });
    }
}

void TBrowserView::BeforeNavigate(const TBrowserEvent& event) {
    const QUrl target = UrlOf(event[1]);
    // A script is no valid address as a rule, and loads nothing.
    if (event[1].ToString().startsWith("javascript:", Qt::CaseInsensitive))
        return;
    FLastTarget = target;
    if (!IsShownByControl(target)) {
        event.Cancel();
        RequestExternal(target);
    } else if (IsTopFrame(event[0])) {
        BeginLoad();
    }
}

void TBrowserView::ReportProgress(qint64 done, qint64 total) {
    if (IsBusy() && total > 0 && done >= 0)
        Later([this, percent = int(std::min(done, total) * 100 / total)] { FListener.ProgressChanged(percent); });
}

void TBrowserView::NoteHistory(int direction, bool possible) {
    if (direction != CSC_NAVIGATEBACK && direction != CSC_NAVIGATEFORWARD)
        return;
    (direction == CSC_NAVIGATEBACK ? FCanGoBack : FCanGoForward) = possible;
    Later([this] { FListener.HistoryChanged(); });
}

void TBrowserView::BeginLoad() {
    FLastHit = {};
    if (!IsBusy())
        Later([this] { FListener.NavigationStarted(); });
    FLoadPoll.start(LoadPollMs);
}

void TBrowserView::PollLoad() {
    if (!Control()["Busy"].ToBool() && Control()["ReadyState"].ToInt() == READYSTATE_COMPLETE)
        FinishLoad();
}

void TBrowserView::FinishLoad() {
    FLoadPoll.stop();
    Later([this] {
        if (!IsBusy())
            FListener.LoadFinished();
    });
}

void TBrowserView::RequestExternal(const QUrl& target) {
    Later([this, target, page = UrlOf(Control()["LocationURL"])] { FListener.ExternalTargetRequested(target, page); });
}

bool TBrowserView::AllowsContextMenu(QPoint nativeScreenPos) {
    return FListener.ContextMenuRequested(FWidget->FromNativeScreen(nativeScreenPos));
}

void TBrowserView::HandleScriptError(const TOleValue& details) {
    Later([this, message = details["errorMessage"].ToString(), source = details["errorUrl"].ToString(),
           line = details["errorLine"].ToInt()] { FListener.ScriptFailed(message, source, line); });
}

bool TBrowserView::IsTopFrame(const TOleValue& frame) const {
    return QueryInterfaceOf<IUnknown>(frame.Object()).Get() == QueryInterfaceOf<IUnknown>(FWidget->Browser()).Get();
}
