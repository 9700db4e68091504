#pragma once

#include "platform/WebView.h"
#include "toolkit/components/WinControl.h"

#include <QPointer>

/// A web browser with the settings that a menu's author chooses for it. The browser engine is loaded by the first
/// navigation; where it is not installed, the control says so in place of the page.
class TQivWebBrowser : public TWinControl, private TWebViewListener {
    Q_OBJECT

public:
    /// What a right click shows: nothing, the browser's menu, or whatever OnCopyMenu opens.
    enum TWBContextMenu { cmNone, cmOriginal, cmCopy };
    Q_ENUM(TWBContextMenu)
    /// Where a page's request for a new window leads.
    enum TWBNewWindow { nwNewOwn, nwNewExternal, nwSame, nwBlock };
    Q_ENUM(TWBNewWindow)

    explicit TQivWebBrowser(QWidget* parent = nullptr);
    ~TQivWebBrowser() override;

    STORED_PROPERTY(bool, ScrollBars, false, SetDocumentScrollBars(FScrollBars))
    STORED_PROPERTY(TWBContextMenu, ContextMenu, cmNone)
    STORED_PROPERTY(TControl::TBorderStyle, BorderStyle, bsNone, BorderStyleChanged())
    STORED_PROPERTY(TWBNewWindow, NewWindow, nwSame)

    /// False shows the errors of a page's scripts.
    bool Silent = true;

    /// Takes an address, also as a user types it, or a file's full path; an empty one is the empty page. The page
    /// takes the place of the one shown, so Back leads to the pages before that.
    void NavigateTo(const QString& url, bool wait = false);
    void WaitForDocumentComplete();
    bool Busy() const { return FView && FView->IsBusy(); }
    QString LocationURL() const;

    /// False before the first page, and for a PDF file.
    bool HasHTMLDocument() const;
    bool QueryCommandEnabled(TWebCommand command) const;
    /// False when there is no page to act on.
    bool ExecDocumentCommand(TWebCommand command);
    void CopySelection() { ExecDocumentCommand(wcCopy); }

    /// For finding, marking, saving and printing. Null until the first navigation, and without the engine.
    TWebView* View() const { return FView.get(); }

    /// Applies BorderStyle and ScrollBars to the document; this happens by itself for every new one.
    void UpdateBorder();
    void SetDocumentBorder(bool single);
    void SetDocumentScrollBars(bool show);

    /// Empty for the title of the empty page.
    static QString GetNiceTitle(const QString& title);

signals:
    void OnBeforeNavigate();
    /// LocationURL or HasHTMLDocument may have changed.
    void OnNavigateComplete();
    void OnProgressChange(int percent);
    /// For the top document only, also when it failed or was stopped.
    void OnDocumentComplete();
    void OnCommandStateChange(bool canGoBack, bool canGoForward);
    void OnTitleChange(const QString& title);
    void OnStatusTextChange(const QString& text);
    void OnCopyMenu(QPoint screenPos);
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void OnKeyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NavigationStarted() override { emit OnBeforeNavigate(); }
    void Navigated() override;
    void ProgressChanged(int percent) override;
    void LoadFinished() override;
    void HistoryChanged() override;
    void TitleChanged(const QString& title) override { emit OnTitleChange(title); }
    void StatusTextChanged(const QString& text) override { emit OnStatusTextChange(text); }
    void ScriptFailed(const QString& message, const QString& source, int line) override;
    bool NewWindowRequested(const QUrl& target) override;
    bool ContextMenuRequested(QPoint screenPos) override;
    void ExternalTargetRequested(const QUrl& target, const QUrl& page) override;

    bool EnsureView();
    void BorderStyleChanged();

    std::unique_ptr<TWebView> FView;
    bool FEngineMissing = false;
    /// The widget inside the view that gets the user's input.
    QPointer<QWidget> FInput;
    /// What the program itself asked for last, as opposed to a page.
    QUrl FRequested;
};

using TWBContextMenu = TQivWebBrowser::TWBContextMenu;
using TWBNewWindow = TQivWebBrowser::TWBNewWindow;
using enum TQivWebBrowser::TWBContextMenu;
using enum TQivWebBrowser::TWBNewWindow;
