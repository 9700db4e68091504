#include "platform/WebView.h"

#include "support/Test.h"
#include "support/WebPages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>

namespace {

class WebView : public testing::Test, public TWebViewListener {
protected:
    void SetUp() override {
        View = CreateWebView(*this, nullptr);
        ASSERT_TRUE(View);
        View->Widget()->resize(400, 300);
        View->Widget()->show();
    }

    void Go(const QUrl& url) {
        View->Navigate(url, whAddEntry);
        ASSERT_TRUE(Eventually([&] { return !View->IsBusy(); })) << url.toString();
    }

    QUrl Page(const QString& name, const QByteArray& html) const { return QUrl::fromLocalFile(Dir.Write(name, html)); }
    void Show(const QByteArray& body) { Go(Page("page.html", "<!doctype html><meta charset=utf-8>" + body)); }
    QVariant Value(const QString& script) const { return ValueInPage(*View, script); }

    bool ComesTo(const QUrl& url) const {
        return Eventually([&] { return View->Document().Url == url && !View->IsBusy(); });
    }

    /// Starts something that reports its success later, and waits for that.
    static bool Outcome(const std::function<void(TWebView::TResultHandler)>& start) {
        std::optional<bool> outcome;
        start([&](bool success) { outcome = success; });
        EXPECT_TRUE(Eventually([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }

    void NavigationStarted() override { Events << "started"; }
    void Navigated() override { Events << "navigated"; }
    void ProgressChanged(int) override {}
    void LoadFinished() override { Events << "finished"; }
    void HistoryChanged() override {}
    void TitleChanged(const QString&) override {}
    void StatusTextChanged(const QString&) override {}
    void ScriptFailed(const QString&, const QString&, int) override {}
    bool NewWindowRequested(const QUrl&) override { return false; }
    bool ContextMenuRequested(QPoint) override { return false; }
    void ExternalTargetRequested(const QUrl& target, const QUrl&) override { External << target; }

    TTempDir Dir;
    QStringList Events;
    QList<QUrl> External;
    std::unique_ptr<TWebView> View;
};

} // namespace

TEST_F(WebView, DrawsAPageWhosePartsAreNamedInAnyCase) {
    Dir.Write("Look/Style.css", "body { background: rgb(0, 128, 255) }");
    Show("<title>Grüße</title><link rel=stylesheet href='look\\STYLE.CSS'>");

    EXPECT_THAT(Events, ElementsAre("started", "navigated", "finished"));
    EXPECT_EQ(View->Document().Title, "Grüße");
    EXPECT_EQ(View->Document().MimeType, "text/html");
    EXPECT_EQ(View->Document().Charset, "UTF-8");
    EXPECT_TRUE(Eventually([&] { return View->Widget()->grab().toImage().pixelColor(50, 50) == QColor(0, 128, 255); }));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) << "started programs would inherit it";
}

TEST_F(WebView, EveryNavigationComesToAnEnd) {
    const QUrl page = Page("a.html", "<p id=here>a");
    const QUrl archive = Page("a.zip", "PK\3\4");
    Go(page);
    for (const QUrl& url :
         {page.resolved({"#here"}), page.resolved({"#here"}), archive, QUrl("mailto:a@b.de"),
          page.resolved({"missing.html"}), QUrl("about:blank"), QUrl("about:blank"), QUrl("http://")}) {
        Events.clear();
        Go(url);
        EXPECT_THAT(Events, Contains("finished")) << url.toString();
    }
    EXPECT_TRUE(Eventually([&] { return External.contains(archive) && External.contains(QUrl("mailto:a@b.de")); }));

    TWebServer server;
    View->Navigate(server.Stalling(), whAddEntry);
    ASSERT_TRUE(Eventually([&] { return !server.Requests.isEmpty(); }));
    EXPECT_TRUE(View->IsBusy());
    View->Execute(wcStop);
    EXPECT_TRUE(Eventually([&] { return !View->IsBusy(); }));
}

TEST_F(WebView, HistoryLeavesOutTheEmptyPage) {
    const QUrl first = Page("first.html", "<button onclick='window.close()'>close</button>");
    const QUrl second = Page("second.html", "2");
    Go(QUrl("about:blank"));
    Go(first);
    EXPECT_FALSE(View->IsEnabled(wcBack));

    ClickInPage(*View, "button");
    ASSERT_TRUE(ComesTo(QUrl("about:blank")));
    Go(second);
    View->Execute(wcBack);
    ASSERT_TRUE(ComesTo(first));
    View->Execute(wcForward);
    ASSERT_TRUE(ComesTo(second));
    EXPECT_FALSE(View->IsEnabled(wcForward));
}

TEST_F(WebView, ANavigationInPlaceOfThePageShownLeavesTheStepsBefore) {
    TWebServer server;
    const QUrl first = Page("first.html", "1");
    const QUrl file = Page("second.html", "2");
    const QUrl web = server.Publish("page", "web");
    for (const auto& [shown, target] :
         {std::pair{web, file}, std::pair{file, web}, std::pair{file, QUrl("about:blank")}}) {
        SCOPED_TRACE(target.toString().toStdString());
        Go(first);
        Go(shown);
        Events.clear();
        View->Navigate(target, whReplaceEntry);
        ASSERT_TRUE(ComesTo(target));
        EXPECT_EQ(Events.count("finished"), 1);
        View->Execute(wcBack);
        ASSERT_TRUE(ComesTo(first));
        EXPECT_EQ(View->IsEnabled(wcForward), target != QUrl("about:blank"));
    }
}

TEST_F(WebView, ANavigationInPlaceWhileALinkStillLoadsTakesThePlaceOfThePageShown) {
    TWebServer server;
    const QUrl first = Page("first.html", "1");
    const QUrl target = Page("target.html", "target");
    Go(first);
    Go(Page("links.html", "<a href='" + server.Stalling().toUtf8() + "'>slow</a>"));
    ClickInPage(*View, "a");
    ASSERT_TRUE(Eventually([&] { return !server.Requests.isEmpty() && View->IsBusy(); }));

    View->Navigate(target, whReplaceEntry);
    ASSERT_TRUE(ComesTo(target));
    View->Execute(wcBack);
    ASSERT_TRUE(ComesTo(first));
    View->Execute(wcForward);
    EXPECT_TRUE(ComesTo(target));
    EXPECT_FALSE(View->IsEnabled(wcForward));
}

TEST_F(WebView, ANavigationInPlaceOfAPageThatFailedStillComesToItsTarget) {
    TWebServer server;
    const QUrl target = Page("target.html", "target");
    for (const QUrl& failed : {Page("first.html", "1").resolved({"missing.html"}), QUrl("http://127.0.0.1:1/x")}) {
        SCOPED_TRACE(failed.toString().toStdString());
        Go(failed);
        View->Navigate(target, whReplaceEntry);
        EXPECT_TRUE(ComesTo(target));
    }
}

TEST_F(WebView, OnlyACompleteRefreshPassesTheCache) {
    TWebServer server;
    Go(server.Publish("page", "<link rel=icon href='data:,'>text"));
    for (const TWebCommand command : {wcRefresh, wcRefreshCompletely}) {
        server.Requests.clear();
        Events.clear();
        View->Execute(command);
        ASSERT_TRUE(Eventually([&] { return Events.contains("finished"); }));
        EXPECT_EQ(server.Requests.value(0).contains("no-cache"), command == wcRefreshCompletely);
    }
}

TEST_F(WebView, MarksEveryHitAndEndsAtTheLast) {
    const QString marks = "[...document.querySelectorAll('span')].map(mark => mark.textContent).join('|')";
    Show("<p>ABC xabcxabc a<b>b</b>c</p><p>a</p><p>bc</p><script>abc = 1</script>"
         "<p style='margin: 3000px 0'>abc</p><p>\"); a.*(</p>");

    View->MarkText("");
    View->MarkText("a.c");
    EXPECT_EQ(Value(marks), "");
    View->MarkText("abc");
    EXPECT_EQ(Value(marks), "ABC|abc|abc|a|b|c|abc");
    EXPECT_NEAR(Value("scrollY").toInt(), 3100, 150);
    View->MarkText("\"); a.*(");
    EXPECT_THAT(Value(marks).toString(), HasText("|\"); a.*("));

    View->Execute(wcScrollToTop);
    EXPECT_EQ(Value("scrollY").toInt(), 0);
    View->Execute(wcScrollToBottom);
    EXPECT_GT(Value("scrollY").toInt(), 5000);
}

TEST_F(WebView, FindsCopiesSavesAndPrints) {
    Show("<p>Ein Wort</p>");
    EXPECT_TRUE(Outcome([&](auto done) { View->Find({"wort"}, done); }));
    EXPECT_FALSE(Outcome([&](auto done) { View->Find({.Text = "ein", .MatchCase = true}, done); }));

    ClickInPage(*View, "p");
    View->Execute(wcSelectAll);
    EXPECT_TRUE(Eventually([&] { return View->IsEnabled(wcCopy); }));
    View->Execute(wcCopy);
    EXPECT_TRUE(Eventually([] { return QGuiApplication::clipboard()->text().trimmed() == "Ein Wort"; }));

    EXPECT_TRUE(Outcome([&](auto done) { View->Save(Dir / "saved.html", wsfComplete, done); }));
    EXPECT_TRUE(Dir.Read("saved.html").contains("Ein Wort"));

    QPrinter printer;
    printer.setOutputFileName(Dir / "printed.pdf");
    EXPECT_TRUE(Outcome([&](auto done) { View->Print(printer, done); }));
    EXPECT_TRUE(Dir.Read("printed.pdf").startsWith("%PDF"));
}

TEST(WebShortcut, StaysInItsFolderWhateverTheTitle) {
    const TTempDir dir;
    for (int i = 0; i < 2; ++i)
        CreateWebShortcut(dir / "Desktop", "../a\nExec=b", QUrl("https://example.org/ä b"));
    EXPECT_THAT(dir.Files(), testing::UnorderedElementsAre("Desktop/a Exec=b.desktop", "Desktop/a Exec=b (2).desktop"));
    EXPECT_EQ(dir.Read("Desktop/a Exec=b.desktop"),
              "[Desktop Entry]\nType=Link\nIcon=text-html\nName=a Exec=b\nURL=https://example.org/%C3%A4%20b\n");
}
