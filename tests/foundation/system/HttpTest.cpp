#include "foundation/system/Http.h"

#include "support/Test.h"
#include "support/TestWebServer.h"

#include <QScopeGuard>

using namespace std::chrono_literals;

TEST(Http, PicksTheProxyOfTheProtocol) {
    const std::pair<QString, TProxyServer> cases[] = {
        {"https=proxy2:8443;http=proxy1:8080;ftp=q:2", {"proxy1", 8080}},
        {"proxy1:3128", {"proxy1", 3128}},
        {"proxy1:x", {"proxy1", 0}},
        {"proxy1", {}},
        {"https=p:1;ftp=q:2", {}},
        {"", {}},
    };
    for (const auto& [setting, proxy] : cases)
        EXPECT_EQ(ParseProxyServer(setting, "http"), proxy) << setting;
}

TEST(Http, FollowsRedirects) {
    TTestWebServer server;
    server.Redirect("/old", "/new");
    server.Serve("/new", "content");
    EXPECT_EQ(HttpGet(server.Url("/old"), 30s), "content");
}

TEST(Http, GoesThroughTheUsersProxy) {
    TTestWebServer proxy;
    proxy.Serve("http://vendor.invalid/a", "content");
    const auto restore = qScopeGuard([old = qgetenv("http_proxy")] { qputenv("http_proxy", old); });
    qputenv("http_proxy", proxy.Url("/").toUtf8());

    EXPECT_EQ(GetProxyServer("http"), (TProxyServer{"127.0.0.1", proxy.Port()}));
    EXPECT_EQ(HttpGet("http://vendor.invalid/a", 30s), "content");
}

TEST(Http, FailsForAnythingButASmallFileFromTheWeb) {
    const TTempDir dir;
    const QString localFile = "file://" + dir.Write("secret", "x");
    TTestWebServer server;
    server.Redirect("/local", localFile);
    server.Redirect("/loop", "/loop");
    server.Serve("/huge", QByteArray(5 << 20, 'x'));
    server.NeverAnswer("/silent");

    for (const auto path : {"/missing", "/local", "/loop", "/huge"})
        EXPECT_THROW(HttpGet(server.Url(path), 30s), EHttpError) << path;
    EXPECT_THROW(HttpGet(localFile, 30s), EHttpError);
    EXPECT_THROW(HttpGet(server.Url("/silent"), 100ms), EHttpError);
}
