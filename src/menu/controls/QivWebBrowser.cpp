#include "menu/controls/QivWebBrowser.h"

#include "foundation/files/Execute.h"
#include "menu/controls/ControlDrawing.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/Progress.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>

namespace {

const QString BlankPage = QStringLiteral("about:blank");
constexpr int BorderWidth = 2;
constexpr int NoticeMargin = 8;

QUrl UrlOf(const QString& text) {
    if (text.isEmpty())
        return BlankPage;
    if (ExtractFileDrive(text).isEmpty())
        return QUrl::fromUserInput(text);

    // "#" and "?" start an anchor or a query, unless a file is really called so.
    static const QRegularExpression tailStart(R"([#?][^\\/]*$)");
    const qsizetype tail = FileExists(text) ? -1 : text.indexOf(tailStart);
    const QUrl file = QUrl::fromLocalFile(ResolvePath(text.left(tail)));
    return tail < 0 ? file : file.resolved(text.mid(tail));
}

/// A page from the web must not start what lies on this computer.
bool MayLeadTo(const QUrl& page, const QUrl& target) {
    static const QStringList webSchemes = {"http", "https", "ftp", "mailto"};
    return webSchemes.contains(target.scheme()) || (page.isLocalFile() && target.isLocalFile());
}

} // namespace

TQivWebBrowser::TQivWebBrowser(QWidget* parent) : TWinControl(parent) {
    setFocusPolicy(Qt::ClickFocus);
    SetParentColor(false);
    SetColor(clWindow);
}

TQivWebBrowser::~TQivWebBrowser() = default;

bool TQivWebBrowser::EnsureView() {
    if (FView || FEngineMissing)
        return !FEngineMissing;
    FView = CreateWebView(*this, this);
    FEngineMissing = !FView;
    if (FView) {
        Wrap(FView->Widget());
        FView->Widget()->show();
    }
    update();
    return !FEngineMissing;
}

void TQivWebBrowser::NavigateTo(const QString& url, bool wait) {
    if (!EnsureView())
        return;
    FRequested = UrlOf(Trim(url));
    // The program's own way to a page takes the place of the page shown; the steps before it stay.
    FView->Navigate(FRequested, whReplaceEntry);
    if (wait)
        WaitForDocumentComplete();
}

void TQivWebBrowser::WaitForDocumentComplete() {
    TProgressScope scope(window());
    bool ending = false;
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, &scope, [&] { ending = true; });
    connect(qGuiApp, &QGuiApplication::aboutToQuit, &scope, [&] { ending = true; });
    connect(this, &QObject::destroyed, &scope, [&] { ending = true; });
    scope.WaitUntil([&] { return ending || !Busy(); });
}

QString TQivWebBrowser::LocationURL() const {
    return FView ? FView->Document().Url.toString() : QString();
}

bool TQivWebBrowser::HasHTMLDocument() const {
    // The engine wraps pictures and plain texts in a page.
    const QString type = FView ? FView->Document().MimeType : QString();
    return !type.isEmpty() && type != "application/pdf";
}

bool TQivWebBrowser::QueryCommandEnabled(TWebCommand command) const {
    return FView && FView->IsEnabled(command);
}

bool TQivWebBrowser::ExecDocumentCommand(TWebCommand command) {
    if (FView)
        FView->Execute(command);
    return FView != nullptr;
}

void TQivWebBrowser::UpdateBorder() {
    SetDocumentBorder(FBorderStyle == bsSingle);
    SetDocumentScrollBars(FScrollBars);
}

void TQivWebBrowser::SetDocumentBorder(bool single) {
    if (HasHTMLDocument())
        FView->SetBodyStyle("border-style", single ? "" : "none");
}

void TQivWebBrowser::SetDocumentScrollBars(bool show) {
    if (HasHTMLDocument())
        FView->SetBodyStyle("overflow", show ? "" : "hidden");
}

void TQivWebBrowser::BorderStyleChanged() {
    // A page has no frame of its own, so the control draws one around it.
    const int margin = FBorderStyle == bsSingle ? BorderWidth : 0;
    setContentsMargins(margin, margin, margin, margin);
    SetDocumentBorder(FBorderStyle == bsSingle);
    update();
}

QString TQivWebBrowser::GetNiceTitle(const QString& title) {
    return SameText(title, BlankPage) ? QString() : title;
}

void TQivWebBrowser::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color()));
    if (FBorderStyle == bsSingle)
        DrawSunkenBorder(painter, rect());
    if (FEngineMissing) {
        painter.setPen(ToQColor(clGrayText));
        painter.drawText(rect() - (QMargins() + NoticeMargin), Qt::AlignCenter | Qt::TextWordWrap,
                         MissingWebEngineText());
    }
}

bool TQivWebBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FInput && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (event->type() == QEvent::KeyPress)
            emit OnKeyDown(key.key(), key.modifiers());
        else
            emit OnKeyUp(key.key(), key.modifiers());
    }
    return TWinControl::eventFilter(watched, event);
}

void TQivWebBrowser::Navigated() {
    // The engine may give each site a new input widget.
    if (QWidget* input = FView->Widget()->focusProxy(); input && input != FInput) {
        FInput = input;
        WatchMouse(input);
    }
    emit OnNavigateComplete();
}

void TQivWebBrowser::ProgressChanged(int percent) {
    UpdateBorder();
    emit OnProgressChange(percent);
}

void TQivWebBrowser::LoadFinished() {
    UpdateBorder();
    emit OnDocumentComplete();
}

void TQivWebBrowser::HistoryChanged() {
    emit OnCommandStateChange(FView->IsEnabled(wcBack), FView->IsEnabled(wcForward));
}

void TQivWebBrowser::ScriptFailed(const QString& message, const QString& source, int line) {
    if (!Silent)
        ShowWarning(
            Format("Im Skript dieser Seite ist ein Fehler aufgetreten.\n\n%s\n%s, Zeile %d", message, source, line));
}

bool TQivWebBrowser::NewWindowRequested(const QUrl& target) {
    if (FNewWindow == nwNewOwn || FNewWindow == nwBlock)
        return FNewWindow == nwNewOwn;
    // The engine is in the middle of the request and must not be entered again.
    const auto follow = [this, target, page = FView->Document().Url] {
        if (FNewWindow == nwNewExternal)
            ExternalTargetRequested(target, page);
        else if (MayLeadTo(page, target))
            FView->Navigate(target, whAddEntry);
    };
    QMetaObject::invokeMethod(this, follow, Qt::QueuedConnection);
    return false;
}

bool TQivWebBrowser::ContextMenuRequested(QPoint screenPos) {
    if (FContextMenu == cmCopy)
        emit OnCopyMenu(screenPos);
    return FContextMenu == cmOriginal;
}

void TQivWebBrowser::ExternalTargetRequested(const QUrl& target, const QUrl& page) {
    const bool askedByProgram = std::exchange(FRequested, {}) == target;
    if (askedByProgram || MayLeadTo(page, target))
        OpenDocument(target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded));
}
