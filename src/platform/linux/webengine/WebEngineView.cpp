#include "platform/linux/webengine/WebEngineView.h"

#include "platform/Paths.h"
#include "platform/linux/webengine/PageFitter.h"
#include "platform/linux/webengine/Scripts.h"
#include "platform/linux/webengine/WebEnginePage.h"

#include <QMenu>
#include <QPointer>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <utility>

namespace {

const QUrl BlankPage("about:blank");

QWebEnginePage::WebAction ActionOf(TWebCommand command) {
    static const QMap<TWebCommand, QWebEnginePage::WebAction> actions = {
        {wcStop, QWebEnginePage::Stop},
        {wcRefresh, QWebEnginePage::Reload},
        {wcRefreshCompletely, QWebEnginePage::ReloadAndBypassCache},
        {wcUndo, QWebEnginePage::Undo},
        {wcCut, QWebEnginePage::Cut},
        {wcCopy, QWebEnginePage::Copy},
        {wcPaste, QWebEnginePage::Paste},
        {wcSelectAll, QWebEnginePage::SelectAll},
    };
    return actions.value(command, QWebEnginePage::NoWebAction);
}

QWebEngineContextMenuRequest::EditFlag EditFlagOf(TWebCommand command) {
    using TRequest = QWebEngineContextMenuRequest;
    static const QMap<TWebCommand, TRequest::EditFlag> flags = {{wcUndo, TRequest::CanUndo},
                                                                {wcCut, TRequest::CanCut},
                                                                {wcCopy, TRequest::CanCopy},
                                                                {wcPaste, TRequest::CanPaste}};
    return flags.value(command);
}

QWebEngineDownloadRequest::SavePageFormat EngineFormat(TWebSaveFormat format) {
    return format == wsfComplete     ? QWebEngineDownloadRequest::CompleteHtmlSaveFormat
           : format == wsfSingleFile ? QWebEngineDownloadRequest::MimeHtmlSaveFormat
                                     : QWebEngineDownloadRequest::SingleHtmlSaveFormat;
}

void Finish(TWebView::TResultHandler& handler, bool success) {
    if (const auto waiting = std::exchange(handler, nullptr))
        waiting(success);
}

} // namespace

TWebEngineView::TWebEngineView(std::shared_ptr<QWebEngineProfile> profile, TWebViewListener& listener, QWidget* parent)
    : FProfile(std::move(profile)), FListener(listener), FWidget(std::make_unique<QWebEngineView>(parent)),
      FPage(new TWebEnginePage(FProfile.get(), listener, FWidget.get())) {
    FWidget->setPage(FPage);
    FWidget->setAcceptDrops(false);
    FWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FWidget.get(), &QWidget::customContextMenuRequested, this, &TWebEngineView::ShowContextMenu);
    ConnectPage();

    QWebEngineScript closeToBlank;
    closeToBlank.setSourceCode(CloseToBlankScript);
    closeToBlank.setInjectionPoint(QWebEngineScript::DocumentCreation);
    closeToBlank.setWorldId(QWebEngineScript::MainWorld);
    FPage->scripts().insert(closeToBlank);
}

TWebEngineView::~TWebEngineView() {
    // Pages have to go before their profile, and they answer all open questions as they do.
    FProfile->disconnect(this);
    std::exchange(FPage, nullptr)->disconnect(this);
    FSaved = FPrinted = nullptr;
    FWidget.reset();
}

void TWebEngineView::ConnectPage() {
    using TPage = QWebEnginePage;
    connect(FPage, &TPage::loadStarted, this, &TWebEngineView::BeginLoad);
    connect(FPage, &TPage::loadingChanged, this, [this](const QWebEngineLoadingInfo& loading) {
        // A stopped load leaves what was shown: the page before, or as much of the new one as had come.
        if (loading.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
            loading.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            FShownLoaded = loading.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
    });
    connect(FPage, &TPage::loadFinished, this, &TWebEngineView::FinishLoad);
    connect(FPage, &TPage::loadProgress, this, [this](int percent) {
        if (FBusy)
            FListener.ProgressChanged(percent);
    });
    connect(FPage, &TPage::titleChanged, this, [this](const QString& text) { FListener.TitleChanged(text); });
    connect(FPage, &TPage::linkHovered, this, [this](const QString& link) { FListener.StatusTextChanged(link); });
    connect(
        FPage, &TPage::urlChanged, this,
        [this] {
            // While a page loads, its address is reported together with its kind.
            if (!FBusy)
                FListener.Navigated();
            FListener.HistoryChanged();
        },
        Qt::QueuedConnection);
    connect(FPage, &TPage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        if (FListener.NewWindowRequested(request.requestedUrl()))
            FPage->OpenInOwnWindow(request);
    });
    connect(FProfile.get(), &QWebEngineProfile::downloadRequested, this, &TWebEngineView::WatchSaving);
    connect(FWidget.get(), &QWebEngineView::printFinished, this, [this](bool success) { Finish(FPrinted, success); });
}

void TWebEngineView::Navigate(const QUrl& url, TWebHistory history) {
    FBusy = true;
    ++FLoadNumber;
    FAfterBlank.clear();
    FAfterStop.clear();
    // For these the engine reports neither a start nor an end.
    const bool staysInPage = url.hasFragment() && url.matches(FPage->url(), QUrl::RemoveFragment);
    const bool malformed = !url.isValid() || (url.scheme().startsWith("http") && url.host().isEmpty());
    const bool loads = !malformed && FPage->Offer(url);
    if (loads && history == whReplaceEntry && FPage->isLoading()) {
        // A page that still loads is no step yet, and a script of the page shown may not outlive it.
        FAfterStop = url;
        FPage->triggerAction(QWebEnginePage::Stop);
        return;
    }
    if (loads && history == whReplaceEntry && CanBeReplaced())
        ReplacePage(url);
    else if (loads)
        FPage->load(url);
    if (!loads || staysInPage)
        QMetaObject::invokeMethod(this, &TWebEngineView::FinishLoad, Qt::QueuedConnection);
}

bool TWebEngineView::CanBeReplaced() const {
    // The empty page is no step of Back anyway, and the engine's error page runs no navigation of a script.
    static const QStringList schemes = {"file", "http", "https"};
    return FShownLoaded && schemes.contains(FPage->url().scheme());
}

void TWebEngineView::ReplacePage(const QUrl& target) {
    // The engine offers no load in place of the present step, but the page can go so itself: to the web, and to a
    // file only from a file. For anything else the empty page, which Back passes, takes its place first.
    static const QStringList webSchemes = {"http", "https"};
    const bool reachable = target == BlankPage || webSchemes.contains(target.scheme()) ||
                           (FPage->url().isLocalFile() && target.isLocalFile());
    if (!reachable)
        FAfterBlank = target;
    const QUrl first = reachable ? target : BlankPage;
    Evaluate(ScriptCall(ReplaceLocationFunction, {first.toString(QUrl::FullyEncoded)}), nullptr);
}

void TWebEngineView::BeginLoad() {
    FBusy = true;
    ++FLoadNumber;
    FListener.NavigationStarted();
}

void TWebEngineView::FinishLoad() {
    if (!FAfterStop.isEmpty()) {
        // After every report of this end, so that the page shown is known.
        QMetaObject::invokeMethod(
            this, [this, target = std::exchange(FAfterStop, {})] { Navigate(target, whReplaceEntry); },
            Qt::QueuedConnection);
        return;
    }
    if (!FAfterBlank.isEmpty() && FPage->url() == BlankPage) {
        FPage->load(std::exchange(FAfterBlank, {}));
        return;
    }
    Evaluate(DescribeDocumentScript, [this, load = FLoadNumber](const QVariant& answer) {
        if (load != FLoadNumber || FPage->isLoading())
            return;
        const QVariantList facts = answer.toList();
        FDocument.MimeType = facts.value(0).toString();
        FDocument.Charset = facts.value(1).toString();
        FDocument.Modified = QDateTime::fromMSecsSinceEpoch(facts.value(2).toLongLong());
        FBusy = false;
        FListener.Navigated();
        FListener.HistoryChanged();
        FListener.LoadFinished();
    });
}

TWebDocument TWebEngineView::Document() const {
    TWebDocument document = FDocument;
    document.Url = FPage->url();
    document.Title = FPage->title();
    return document;
}

std::optional<QWebEngineHistoryItem> TWebEngineView::HistoryStep(TWebCommand direction) const {
    const QWebEngineHistory& history = *FPage->history();
    const int step = direction == wcBack ? -1 : 1;
    for (int i = history.currentItemIndex() + step; i >= 0 && i < history.count(); i += step) {
        if (history.itemAt(i).url() != BlankPage)
            return history.itemAt(i);
    }
    return std::nullopt;
}

bool TWebEngineView::IsEnabled(TWebCommand command) const {
    if (command == wcBack || command == wcForward)
        return HistoryStep(command).has_value();
    // The engine's actions only know whether there is a selection; a right click tells what lies under it.
    if (const auto flag = EditFlagOf(command); flag && FInContextMenu)
        return FWidget->lastContextMenuRequest()->editFlags().testFlag(flag);
    const QWebEnginePage::WebAction action = ActionOf(command);
    return action == QWebEnginePage::NoWebAction || FPage->action(action)->isEnabled();
}

void TWebEngineView::Execute(TWebCommand command) {
    // The user's step wins over a navigation in place that still waits for a load to stop.
    if (command == wcBack || command == wcForward || command == wcStop)
        FAfterStop.clear();
    if (command == wcBack || command == wcForward) {
        if (const auto item = HistoryStep(command))
            FPage->history()->goToItem(*item);
    } else if (command == wcScrollToTop || command == wcScrollToBottom) {
        Evaluate(ScriptCall(ScrollFunction, {command == wcScrollToBottom}), nullptr);
    } else {
        FPage->triggerAction(ActionOf(command));
    }
}

void TWebEngineView::SetBodyStyle(const QString& property, const QString& value) {
    Evaluate(ScriptCall(BodyStyleFunction, {property, value}), nullptr);
}

void TWebEngineView::Find(const TWebSearch& search, TResultHandler found) {
    QWebEnginePage::FindFlags flags;
    flags.setFlag(QWebEnginePage::FindBackward, search.Backward);
    flags.setFlag(QWebEnginePage::FindCaseSensitively, search.MatchCase);
    FPage->findText(search.Text, flags, [this, found](const QWebEngineFindTextResult& result) {
        if (FPage && found)
            found(result.numberOfMatches() > 0);
    });
}

void TWebEngineView::MarkText(const QString& text) {
    if (!text.isEmpty())
        Evaluate(ScriptCall(MarkTextFunction, {text}), nullptr);
}

void TWebEngineView::Save(const QString& fileName, TWebSaveFormat format, TResultHandler saved) {
    FSaved = std::move(saved);
    FPage->save(ResolvePath(fileName), EngineFormat(format));
}

void TWebEngineView::WatchSaving(QWebEngineDownloadRequest* download) {
    if (download->page() != FPage || !download->isSavePageDownload())
        return;
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this,
            [this, download] { Finish(FSaved, download->state() == QWebEngineDownloadRequest::DownloadCompleted); });
}

void TWebEngineView::Print(QPrinter& printer, TResultHandler printed) {
    FPrinted = std::move(printed);
    FPageFitter = std::make_unique<TPageFitter>(printer);
    FWidget->print(FPageFitter.get());
}

void TWebEngineView::Evaluate(const QString& script, std::function<void(const QVariant&)> result) {
    FPage->runJavaScript(script, QWebEngineScript::ApplicationWorld, [this, result](const QVariant& value) {
        if (FPage && result)
            result(value);
    });
}

void TWebEngineView::ShowContextMenu(QPoint position) {
    const QPoint screenPos = FWidget->mapToGlobal(position);
    FInContextMenu = FWidget->lastContextMenuRequest() != nullptr;
    // The listener's menu may run long, and the view be gone after it.
    const QPointer alive(this);
    const bool ownMenu = FListener.ContextMenuRequested(screenPos);
    if (alive && std::exchange(FInContextMenu, false) && ownMenu)
        FWidget->createStandardContextMenu()->popup(screenPos);
}
