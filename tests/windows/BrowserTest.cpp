#include "platform/windows/browser/BrowserView.h"
#include "platform/windows/browser/PageKeys.h"
#include "support/Test.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>
#include <commctrl.h>
#include <exdispid.h>

// Wine has the browser control but no engine for its pages, so these tests end where a page would load.

namespace {

class Browser : public testing::Test, public TWebViewListener {
protected:
    void SetUp() override { ASSERT_TRUE(View.IsReady()); }

    IWebBrowser2* Control() { return static_cast<TBrowserWidget*>(View.Widget())->Browser(); }

    /// Raises an event as the control does, and tells whether it was cancelled. An empty value stands for the flag.
    bool IsCancelled(DISPID event, std::vector<TOleValue> arguments) {
        VARIANT_BOOL cancel = VARIANT_FALSE;
        std::vector<VARIANT> lastFirst;
        for (TOleValue& argument : arguments) {
            if (argument.Raw()->vt == VT_EMPTY) {
                argument.Raw()->vt = VT_BOOL | VT_BYREF;
                argument.Raw()->pboolVal = &cancel;
            }
            lastFirst.insert(lastFirst.begin(), *argument.Raw());
        }
        ComPtr<IOleClientSite> site;
        QueryInterfaceOf<IOleObject>(Control())->GetClientSite(&site);
        DISPPARAMS parameters{lastFirst.data(), nullptr, UINT(lastFirst.size()), 0};
        QueryInterfaceOf<IDispatch>(site.Get())
            ->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
        return cancel;
    }

    void NavigationStarted() override {}
    void Navigated() override {}
    void ProgressChanged(int) override {}
    void LoadFinished() override { ++Finished; }
    void HistoryChanged() override {}
    void TitleChanged(const QString&) override {}
    void StatusTextChanged(const QString&) override {}
    void ScriptFailed(const QString&, const QString&, int) override {}
    bool NewWindowRequested(const QUrl& target) override { return target.host() == "welcome.test"; }
    bool ContextMenuRequested(QPoint) override { return false; }
    void ExternalTargetRequested(const QUrl& target, const QUrl&) override { External << target; }

    int Finished = 0;
    QList<QUrl> External;
    TBrowserView View{*this, nullptr};
};

/// A menu's window that takes F2 as its own key.
class TWindowWithKey : public QWidget {
    void keyPressEvent(QKeyEvent* event) override { event->setAccepted(event->key() == Qt::Key_F2); }
};

/// Notes the key presses and characters that reach one window.
class TKeysReceived {
public:
    explicit TKeysReceived(HWND window) : FWindow(window) { SetWindowSubclass(window, Note, 1, DWORD_PTR(this)); }
    ~TKeysReceived() { RemoveWindowSubclass(FWindow, Note, 1); }

    using TKey = std::pair<UINT, WPARAM>;
    std::vector<TKey> Messages;

private:
    static LRESULT CALLBACK Note(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR self) {
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR)
            reinterpret_cast<TKeysReceived*>(self)->Messages.emplace_back(message, w);
        return DefSubclassProc(window, message, w, l);
    }

    HWND FWindow;
};

/// The window of the page itself, the innermost of those that the control makes.
HWND PageWindow(IWebBrowser2* browser) {
    HWND window = nullptr;
    QueryInterfaceOf<IOleInPlaceObject>(browser)->GetWindow(&window);
    while (HWND child = GetWindow(window, GW_CHILD))
        window = child;
    return window;
}

void PostKey(HWND window, UINT down, WPARAM key, LPARAM flags = 0) {
    const LPARAM scanCode = LPARAM(MapVirtualKeyW(UINT(key), MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(window, down, key, scanCode | flags | 1);
    PostMessageW(window, down + 1, key, scanCode | flags | 0xC0000001);
}

} // namespace

TEST_F(Browser, FillsItsWidget) {
    View.Widget()->show();
    View.Widget()->resize(321, 234);
    HWND window = nullptr;
    QueryInterfaceOf<IOleInPlaceObject>(Control())->GetWindow(&window);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(Eventually([&] {
        RECT area{};
        return GetClientRect(window, &area) && QSize(area.right, area.bottom) == QSize(321, 234);
    }));
}

TEST_F(Browser, LeavesOtherProgramsAddressesToItsOwner) {
    const QUrl mail("mailto:someone@example.test");
    View.Navigate(mail, whAddEntry);
    ASSERT_TRUE(Eventually([&] { return Finished == 1; }));
    EXPECT_THAT(External, ElementsAre(mail));

    // As a link does it, past the view.
    TOleValue(Control()).Call("Navigate", {"ftp://example.test/setup.exe"});
    EXPECT_TRUE(Eventually([&] { return External.contains(QUrl("ftp://example.test/setup.exe")); }));
    EXPECT_FALSE(View.IsBusy());
}

TEST_F(Browser, LeavesFilesThatItCannotShowToItsOwner) {
    EXPECT_FALSE(
        IsCancelled(DISPID_BEFORENAVIGATE2, {TOleValue(Control()), R"(D:\Grüße\setup.exe)", 0, "", 0, "", {}}));
    EXPECT_TRUE(View.IsBusy());
    EXPECT_FALSE(IsCancelled(DISPID_FILEDOWNLOAD, {true, {}}));
    EXPECT_TRUE(IsCancelled(DISPID_FILEDOWNLOAD, {false, {}}));
    ASSERT_TRUE(Eventually([&] { return Finished == 1; }));
    EXPECT_THAT(External, ElementsAre(QUrl::fromLocalFile("D:/Grüße/setup.exe")));
}

TEST_F(Browser, OpensOnlyTheWindowsThatItsOwnerAllows) {
    EXPECT_FALSE(IsCancelled(DISPID_NEWWINDOW3, {0, {}, 0, "http://opener.test/", "http://welcome.test/"}));
    EXPECT_TRUE(IsCancelled(DISPID_NEWWINDOW3, {0, {}, 0, "http://welcome.test/", "http://popup.test/"}));
}

TEST_F(Browser, TakesEveryCommandWithoutAPage) {
    for (int command = wcBack; command <= wcScrollToBottom; ++command)
        View.Execute(TWebCommand(command));
    View.SetBodyStyle("border-style", "none");
    View.MarkText("text");
    std::optional<bool> found;
    View.Find({"text"}, [&](bool success) { found = success; });
    EXPECT_TRUE(Eventually([&] { return found == false && !View.IsBusy(); }));
    EXPECT_FALSE(View.IsEnabled(wcCopy));
    EXPECT_EQ(View.Document().MimeType, "");
}

TEST(BrowserKeys, OnlyTabEnterCtrlAndTheExtendedEditingKeysGoToThePageFirst) {
    constexpr LPARAM Extended = 1 << 24;
    struct TCase {
        WPARAM Key;
        LPARAM Flags;
        bool Control;
        bool Offered;
    };
    const TCase cases[] = {
        {VK_TAB, 0, false, true},
        {VK_RETURN, 0, false, true},
        {'C', 0, true, true},
        {VK_F5, 0, true, true},
        {VK_DELETE, Extended, false, true},
        {VK_LEFT, Extended, false, true},
        {VK_RIGHT, Extended, false, true},
        {VK_DELETE, 0, false, false},
        {VK_LEFT, 0, false, false},
        {VK_BACK, 0, false, false},
        {VK_F5, 0, false, false},
        {VK_ESCAPE, 0, false, false},
        {VK_UP, Extended, false, false},
        {'A', 0, false, false},
    };
    for (const TCase& test : cases) {
        const MSG message{nullptr, WM_KEYDOWN, test.Key, test.Flags | 1, 0, {}};
        EXPECT_EQ(OffersKeyToBrowser(message, test.Control), test.Offered) << test.Key << ' ' << test.Control;
    }
}

TEST_F(Browser, LetsTheMenuTakeThePagesOtherKeysFirst) {
    TWindowWithKey window;
    TBrowserView page(*this, &window);
    std::map<QString, int> fired;
    for (const QString keys : {"Esc", "F5", "Alt+D"})
        QObject::connect(new QShortcut(keys, &window), &QShortcut::activated, [&fired, keys] { ++fired[keys]; });
    window.show();
    ASSERT_TRUE(Eventually([&] { return window.windowHandle()->isExposed(); }));
    const HWND pageWindow = PageWindow(static_cast<TBrowserWidget*>(page.Widget())->Browser());
    SetFocus(pageWindow);
    ASSERT_EQ(GetFocus(), pageWindow);
    TKeysReceived received(pageWindow);

    constexpr LPARAM AltHeld = 1 << 29;
    PostKey(pageWindow, WM_KEYDOWN, VK_ESCAPE);
    PostKey(pageWindow, WM_KEYDOWN, VK_F5);
    PostKey(pageWindow, WM_KEYDOWN, VK_F2);
    PostKey(pageWindow, WM_SYSKEYDOWN, 'D', AltHeld);
    PostKey(pageWindow, WM_KEYDOWN, 'A');
    using TKey = TKeysReceived::TKey;
    EXPECT_TRUE(Eventually([&] { return received.Messages.size() >= 2; }));
    EXPECT_EQ(fired, (std::map<QString, int>{{"Alt+D", 1}, {"Esc", 1}, {"F5", 1}}));
    EXPECT_THAT(received.Messages, ElementsAre(TKey(WM_KEYDOWN, 'A'), TKey(WM_CHAR, 'a')));
}

TEST(WebShortcut, HoldsTheAddressAndNeverReplacesAFile) {
    const TTempDir dir;
    const QString first = CreateWebShortcut(dir.Path(), "..\\News", QUrl("file:///D:/Grüße/a b.htm"));
    CreateWebShortcut(dir.Path(), "News", QUrl("http://example.test/"));
    CreateWebShortcut(dir.Path(), "nul", QUrl("http://example.test/"));
    EXPECT_THAT(dir.Files(), testing::UnorderedElementsAre("News.url", "News (2).url", "Link.url"));

    wchar_t address[MAX_PATH];
    GetPrivateProfileStringW(L"InternetShortcut", L"URL", L"", address, MAX_PATH, Wide(first));
    EXPECT_EQ(QString::fromWCharArray(address), "file:///D:/Grüße/a%20b.htm");
}
