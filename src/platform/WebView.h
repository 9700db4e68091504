#pragma once

#include <QDateTime>
#include <QUrl>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

enum TWebCommand {
    wcBack,
    wcForward,
    wcStop,
    wcRefresh,
    /// Fetches everything again, past the cache.
    wcRefreshCompletely,
    wcUndo,
    wcCut,
    wcCopy,
    wcPaste,
    wcSelectAll,
    wcScrollToTop,
    wcScrollToBottom,
};

/// Whether a navigation adds a step for Back, or takes the place of the page shown; the steps before that page stay.
enum TWebHistory { whAddEntry, whReplaceEntry };

enum TWebSaveFormat { wsfComplete, wsfSingleFile, wsfHtmlOnly };

enum TWebDialog { wdSave, wdPrint, wdPrintPreview, wdPageSetup };
enum TWebDialogResult { wdrMissing, wdrDone, wdrCanceled, wdrFailed };

/// What is known of the page that a view shows.
struct TWebDocument {
    QUrl Url;
    /// The address, shortened, for a page without a title.
    QString Title;
    /// Empty until the first page has loaded.
    QString MimeType;
    QString Charset;
    QDateTime Modified;
};

struct TWebSearch {
    QString Text;
    bool Backward = false;
    bool MatchCase = false;
};

/// What a web view tells and asks its owner.
class TWebViewListener {
public:
    virtual void NavigationStarted() = 0;
    /// The address or the kind of the document has changed.
    virtual void Navigated() = 0;
    virtual void ProgressChanged(int percent) = 0;
    /// Also after a failed or stopped navigation.
    virtual void LoadFinished() = 0;
    virtual void HistoryChanged() = 0;
    virtual void TitleChanged(const QString& title) = 0;
    virtual void StatusTextChanged(const QString& text) = 0;
    virtual void ScriptFailed(const QString& message, const QString& source, int line) = 0;

    /// These two return true to let the view show a window or menu of its own.
    virtual bool NewWindowRequested(const QUrl& target) = 0;
    virtual bool ContextMenuRequested(QPoint screenPos) = 0;

    /// `page` leads to something that only another program can show: a mail address, an archive, a setup.
    virtual void ExternalTargetRequested(const QUrl& target, const QUrl& page) = 0;

protected:
    ~TWebViewListener() = default;
};

/// A web browser inside a widget. It keeps no cookies beyond the program's run and accepts no drops. An engine that is
/// the system's own keeps its cache and the steps of Back and Forward by its own rules; any other stores nothing and
/// never steps to the empty page. A script that closes its window leads to that page.
///
/// Results arrive later, from the event loop, and not at all once the view is gone.
class TWebView {
public:
    using TResultHandler = std::function<void(bool success)>;

    virtual ~TWebView() = default;

    /// Belongs to the view.
    virtual QWidget* Widget() = 0;

    virtual void Navigate(const QUrl& url, TWebHistory history) = 0;
    virtual bool IsBusy() const = 0;
    virtual TWebDocument Document() const = 0;

    /// For the editing commands it is exact during ContextMenuRequested, and a guess at other times.
    virtual bool IsEnabled(TWebCommand command) const = 0;
    virtual void Execute(TWebCommand command) = 0;

    /// Sets one property of the body's style, in the present document only. An empty value removes it.
    virtual void SetBodyStyle(const QString& property, const QString& value) = 0;

    /// Shows the next hit, wrapping round. An empty text ends the search.
    virtual void Find(const TWebSearch& search, TResultHandler found) = 0;

    /// Makes every occurrence bold on yellow, without regard to case, and scrolls to the last.
    virtual void MarkText(const QString& text) = 0;

    /// An engine saves and prints in one of two ways. It has these dialogs, which do the whole job, and its Save and
    /// Print fail. Or it answers wdrMissing, and the caller asks the user and then calls Save or Print.
    virtual TWebDialogResult RunDialog(TWebDialog) { return wdrMissing; }

    virtual void Save(const QString& fileName, TWebSaveFormat format, TResultHandler saved) = 0;

    /// `printer` has to live until `printed` runs.
    virtual void Print(QPrinter& printer, TResultHandler printed) = 0;

    /// Runs on the present document, apart from the page's own scripts where the engine can do that.
    virtual void Evaluate(const QString& script, std::function<void(const QVariant&)> result) = 0;
};

/// Loads the browser engine, which nothing does before it is needed. Null when it is not installed.
std::unique_ptr<TWebView> CreateWebView(TWebViewListener& listener, QWidget* parent);

/// A German sentence for the user.
QString MissingWebEngineText();

/// Writes a file into `folder` that opens `url` when the user starts it, never over an existing one.
/// Returns its path; empty on failure.
QString CreateWebShortcut(const QString& folder, const QString& title, const QUrl& url);
