#pragma once

#include "platform/WebView.h"
#include "platform/windows/browser/BrowserWidget.h"
#include "platform/windows/browser/HtmlDocument.h"

#include <QTimer>

/// The web view on the system's browser control.
class TBrowserView : public QObject, public TWebView, private TBrowserSiteListener {
public:
    TBrowserView(TWebViewListener& listener, QWidget* parent);

    /// False when the control could not be embedded; the view is of no use then.
    bool IsReady() const { return FWidget->Browser() != nullptr; }

    QWidget* Widget() override { return FWidget.get(); }
    void Navigate(const QUrl& url, TWebHistory history) override;
    bool IsBusy() const override { return FLoadPoll.isActive(); }
    TWebDocument Document() const override;
    bool IsEnabled(TWebCommand command) const override;
    void Execute(TWebCommand command) override;
    void SetBodyStyle(const QString& property, const QString& value) override { Html().SetBodyStyle(property, value); }
    void Find(const TWebSearch& search, TResultHandler found) override;
    void MarkText(const QString& text) override { Html().MarkText(text); }
    TWebDialogResult RunDialog(TWebDialog dialog) override;
    void Save(const QString&, TWebSaveFormat, TResultHandler saved) override { Answer(saved, false); }
    void Print(QPrinter&, TResultHandler printed) override { Answer(printed, false); }
    void Evaluate(const QString& script, std::function<void(const QVariant&)> result) override {
        Answer(result, Html().Evaluate(script));
    }

private:
    void HandleEvent(const TBrowserEvent& event) override;
    bool AllowsContextMenu(QPoint nativeScreenPos) override;
    void HandleScriptError(const TOleValue& details) override;

    void BeforeNavigate(const TBrowserEvent& event);
    void ReportProgress(qint64 done, qint64 total);
    void NoteHistory(int direction, bool possible);
    void BeginLoad();
    void PollLoad();
    void FinishLoad();
    void RequestExternal(const QUrl& target);

    bool IsTopFrame(const TOleValue& frame) const;
    TOleValue Control() const { return TOleValue(FWidget->Browser()); }
    THtmlDocument Html() const { return THtmlDocument(Control()["Document"]); }

    /// The listener may open a dialog or destroy the view, which the control would not survive in mid-event.
    void Later(std::function<void()> call) { QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection); }
    void Answer(const auto& handler, const auto& result) {
        if (handler)
            Later([handler, result] { handler(result); });
    }

    TWebViewListener& FListener;
    /// Runs while a page loads, because the control reports no end of a refresh.
    QTimer FLoadPoll;
    QUrl FLastTarget;
    bool FCanGoBack = false;
    bool FCanGoForward = false;
    std::unique_ptr<TBrowserWidget> FWidget;
    TOleValue FLastHit;
};
