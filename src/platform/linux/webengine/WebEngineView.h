#pragma once

#include "platform/WebView.h"

#include <QWebEngineView>

#include <optional>

class QWebEngineDownloadRequest;
class QWebEngineHistoryItem;
class TPageFitter;
class TWebEnginePage;

/// The web view on Qt WebEngine.
class TWebEngineView : public QObject, public TWebView {
public:
    TWebEngineView(std::shared_ptr<QWebEngineProfile> profile, TWebViewListener& listener, QWidget* parent);
    ~TWebEngineView() override;

    QWidget* Widget() override { return FWidget.get(); }
    void Navigate(const QUrl& url, TWebHistory history) override;
    bool IsBusy() const override { return FBusy; }
    TWebDocument Document() const override;
    bool IsEnabled(TWebCommand command) const override;
    void Execute(TWebCommand command) override;
    void SetBodyStyle(const QString& property, const QString& value) override;
    void Find(const TWebSearch& search, TResultHandler found) override;
    void MarkText(const QString& text) override;
    void Save(const QString& fileName, TWebSaveFormat format, TResultHandler saved) override;
    void Print(QPrinter& printer, TResultHandler printed) override;
    void Evaluate(const QString& script, std::function<void(const QVariant&)> result) override;

private:
    void ConnectPage();
    void ShowContextMenu(QPoint position);
    bool CanBeReplaced() const;
    void ReplacePage(const QUrl& target);
    void BeginLoad();
    void FinishLoad();
    void WatchSaving(QWebEngineDownloadRequest* download);
    std::optional<QWebEngineHistoryItem> HistoryStep(TWebCommand direction) const;

    const std::shared_ptr<QWebEngineProfile> FProfile;
    TWebViewListener& FListener;
    std::unique_ptr<QWebEngineView> FWidget;
    /// Null while the view is being destroyed.
    TWebEnginePage* FPage;
    TWebDocument FDocument;
    /// Where a navigation in place of the page shown goes once the empty page has taken that place.
    QUrl FAfterBlank;
    /// Where a navigation in place goes once the page that was still loading has stopped.
    QUrl FAfterStop;
    bool FBusy = false;
    /// An error page that the engine shows in place of a page that failed does not run a script's navigation.
    bool FShownLoaded = false;
    bool FInContextMenu = false;
    /// Counts the navigations, so that a late answer about an earlier page is recognised.
    int FLoadNumber = 0;
    TResultHandler FSaved;
    TResultHandler FPrinted;
    std::unique_ptr<TPageFitter> FPageFitter;
};
