#include "menu/controls/QivWebBrowser.h"

#include "support/FakePrograms.h"
#include "support/Test.h"
#include "support/WebPages.h"
#include "toolkit/components/ComponentStream.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

class WebBrowser : public testing::Test {
protected:
    WebBrowser() {
        Browser.resize(400, 300);
        Browser.show();
    }

    void Show(const QByteArray& body) { Browser.NavigateTo(Dir.Write("page.html", "<!doctype html>" + body), true); }
    QVariant Value(const QString& script) const { return ValueInPage(*Browser.View(), script); }
    void Click(const QString& selector, Qt::MouseButton button = Qt::LeftButton) const {
        ClickInPage(*Browser.View(), selector, button);
    }

    static QStringList OtherWindowTitles() {
        QStringList titles;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->parentWidget())
                titles << window->windowTitle();
        }
        return titles;
    }

    TTempDir Dir;
    TQivWebBrowser Browser;
};

} // namespace

TEST_F(WebBrowser, NavigatesToWindowsPathsInPlaceOfThePageShown) {
    EXPECT_FALSE(Browser.HasHTMLDocument());
    EXPECT_FALSE(Browser.ExecDocumentCommand(wcCopy));
    const QSignalSpy history(&Browser, &TQivWebBrowser::OnCommandStateChange);
    Browser.NavigateTo("", true);
    EXPECT_EQ(Browser.LocationURL(), "about:blank");
    EXPECT_EQ(TQivWebBrowser::GetNiceTitle("About:Blank"), "");

    Dir.Write("Docs/C# ä.html", "<title>first</title><a href='Second.html'>second</a>");
    Dir.Write("Docs/Second.html", "<title>second</title>");
    Dir.Write("Docs/Third.html", "<title>third</title>");
    Browser.NavigateTo(Dir.Path() + "\\docs\\c# Ä.html", true);
    EXPECT_EQ(Value("document.title"), "first");
    EXPECT_TRUE(Browser.HasHTMLDocument());
    EXPECT_EQ(history.last(), QVariantList({false, false}));

    Click("a");
    ASSERT_TRUE(Eventually([&] { return Browser.View()->Document().Title == "second" && !Browser.Busy(); }));
    Browser.NavigateTo(Dir.Path() + "\\docs\\third.html?q=1#end", true);
    EXPECT_EQ(Value("document.title + location.search + location.hash"), "third?q=1#end");
    EXPECT_EQ(history.last(), QVariantList({true, false}));

    Browser.ExecDocumentCommand(wcBack);
    ASSERT_TRUE(Eventually([&] { return Browser.View()->Document().Title == "first" && !Browser.Busy(); }));
    EXPECT_TRUE(Eventually([&] { return history.last() == QVariantList({false, true}); }));
}

TEST_F(WebBrowser, GivesEveryPageItsBorderAndScrollBars) {
    const QByteArray page = "<style>body { border: 5px solid; height: 2000px }</style>text";
    const QString look = "[getComputedStyle(document.body).borderStyle, innerWidth > document.body.offsetWidth + 16]";
    Show(page);
    EXPECT_EQ(Value(look), QVariantList({"none", false}));

    Browser.SetScrollBars(true);
    Browser.SetBorderStyle(bsSingle);
    EXPECT_EQ(Value(look), QVariantList({"solid", true}));
    EXPECT_EQ(Browser.View()->Widget()->geometry(), QRect(2, 2, 396, 296));
}

TEST_F(WebBrowser, SendsNewWindowsWhereTheAuthorWantsThem) {
    const TFakePrograms programs({"text/html"});
    const QString target = Dir.Write("target.html", "<title>Target</title>");
    Show("<a href='target.html' target=_blank onclick='setTimeout(() => document.title = 1)'>link</a>");

    Browser.SetNewWindow(nwBlock);
    Click("a");
    ASSERT_TRUE(Eventually([&] { return Browser.View()->Document().Title == "1"; }));

    Browser.SetNewWindow(nwNewExternal);
    Click("a");
    EXPECT_TRUE(Eventually([&] { return !programs.Calls("xdg-open").isEmpty(); }));
    EXPECT_THAT(OtherWindowTitles(), IsEmpty());
    EXPECT_THAT(Browser.LocationURL(), HasText("page.html"));

    Browser.SetNewWindow(nwNewOwn);
    Click("a");
    EXPECT_TRUE(Eventually([] { return OtherWindowTitles() == QStringList{"Target"}; }))
        << testing::PrintToString(OtherWindowTitles());

    Browser.SetNewWindow(nwSame);
    Click("a");
    EXPECT_TRUE(Eventually([&] { return Browser.LocationURL().endsWith("target.html"); }));
    EXPECT_THAT(programs.Calls("xdg-open"), ElementsAre(QStringList{target}));
}

TEST_F(WebBrowser, APageFromTheWebStartsNothingLocal) {
    const TFakePrograms programs;
    TWebServer server;
    const QByteArray setup = programs.Add("setup").toUtf8();
    Browser.SetNewWindow(nwNewExternal);
    Browser.NavigateTo(server.Publish("page", "<p><a id=file target=_blank href='file://" + setup +
                                                  "'>file</a>"
                                                  "<p><a id=share target=_blank href='smb://host/x'>share</a>"
                                                  "<p><a id=inline href='smb://host/y'>share</a>"
                                                  "<p><a id=web target=_blank href='https://example.org/'>web</a>"
                                                  "<p><a id=mail href='mailto:a@example.org'>mail</a>"),
                       true);
    for (const char* link : {"#file", "#share", "#inline", "#web", "#mail"})
        Click(link);

    ASSERT_TRUE(Eventually([&] { return programs.Calls("xdg-open").size() >= 2; }));
    EXPECT_THAT(programs.Calls("xdg-open"), testing::UnorderedElementsAre(QStringList{"https://example.org/"},
                                                                          QStringList{"mailto:a@example.org"}));
    EXPECT_THAT(programs.Calls("setup"), IsEmpty());
}

TEST_F(WebBrowser, ARightClickShowsTheChosenMenu) {
    Show("<p>text</p><input value=editable onmouseover='select()'>");
    QList<bool> canCut;
    QObject::connect(&Browser, &TQivWebBrowser::OnCopyMenu, [&] { canCut << Browser.QueryCommandEnabled(wcCut); });

    Browser.SetContextMenu(cmCopy);
    Click("p", Qt::RightButton);
    ASSERT_TRUE(Eventually([&] { return canCut.size() == 1; }));
    Click("input", Qt::RightButton);
    ASSERT_TRUE(Eventually([&] { return canCut.size() == 2; }));
    EXPECT_THAT(canCut, ElementsAre(false, true));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    Browser.SetContextMenu(cmOriginal);
    Click("p", Qt::RightButton);
    EXPECT_TRUE(Eventually([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_THAT(canCut, SizeIs(2));
}

TEST_F(WebBrowser, ReportsInputTitlesLinksAndScriptErrors) {
    const TScriptedMessages messages;
    const QSignalSpy clicks(&Browser, &TControl::OnClick);
    const QSignalSpy keys(&Browser, &TQivWebBrowser::OnKeyDown);
    const QSignalSpy titles(&Browser, &TQivWebBrowser::OnTitleChange);
    const QSignalSpy statuses(&Browser, &TQivWebBrowser::OnStatusTextChange);
    Show("<title>Title</title><script>unheard()</script><a href='#here' onclick='heard()'>link</a>");
    Browser.Silent = false;
    Click("a");
    QTest::keyClick(Browser.View()->Widget()->focusProxy(), Qt::Key_A);

    ASSERT_TRUE(Eventually([&] { return !messages.Shown.isEmpty(); }));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText(" heard is not defined")));
    EXPECT_TRUE(
        Eventually([&] { return statuses.contains({QUrl::fromLocalFile(Dir / "page.html").toString() + "#here"}); }));
    EXPECT_EQ(titles.last().first(), "Title");
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(keys.count(), 1);
}

TEST(WebBrowserStream, StoresItsSettingsByName) {
    RegisterControlClass<TQivWebBrowser>();
    const auto read = TextToComponent(u"object Web: TQivWebBrowser ScrollBars = True ContextMenu = cmCopy "
                                      u"BorderStyle = bsSingle NewWindow = nwBlock end");
    for (const char* line :
         {"ScrollBars = True", "ContextMenu = cmCopy", "BorderStyle = bsSingle", "NewWindow = nwBlock"})
        EXPECT_THAT(ComponentToText(*read), HasText(line));
}

TEST(WebBrowserWithoutEngine, SaysSoAndGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto saysSo = [] {
        QCoreApplication::setLibraryPaths({});
        TQivWebBrowser browser;
        browser.resize(300, 100);
        const QImage before = browser.grab().toImage();
        browser.NavigateTo("about:blank", true);
        return !browser.View() && !browser.ExecDocumentCommand(wcBack) && browser.grab().toImage() != before;
    };
    EXPECT_EXIT(std::_Exit(saysSo()), testing::ExitedWithCode(1), "");
}
