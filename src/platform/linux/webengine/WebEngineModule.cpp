#include "platform/Paths.h"
#include "platform/linux/WebViewFactory.h"
#include "platform/linux/webengine/WebEngineView.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTranslator>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <unistd.h>

namespace {

constexpr char FlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

/// Pages written on Windows name their pictures and neighbours in any case.
class TFileNameResolver : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override {
        QUrl url = request.requestUrl();
        if (!url.isLocalFile() || QFile::exists(url.path()))
            return;
        if (const QString resolved = ResolvePath(url.path()); QFile::exists(resolved)) {
            url.setPath(resolved);
            request.redirect(url);
        }
    }
};

/// The first profile starts the engine, which takes its options from the environment.
std::shared_ptr<QWebEngineProfile> CreateProfile() {
    const QByteArray userFlags = qgetenv(FlagsVariable);
    // Chromium refuses to start its sandbox as root.
    qputenv(FlagsVariable, userFlags + " --disable-gpu" + (geteuid() == 0 ? " --no-sandbox" : ""));
    // Programs that the menu starts must not inherit these.
    const auto restore =
        qScopeGuard([&] { userFlags.isEmpty() ? qunsetenv(FlagsVariable) : qputenv(FlagsVariable, userFlags); });

    auto offTheRecord = std::make_shared<QWebEngineProfile>();
    offTheRecord->setUrlRequestInterceptor(new TFileNameResolver(offTheRecord.get()));
    QWebEngineSettings& settings = *offTheRecord->settings();
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings.setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    // The only plug-in is the PDF viewer.
    settings.setAttribute(QWebEngineSettings::PluginsEnabled, true);
    return offTheRecord;
}

} // namespace

/// The module's entry point. Its views share one profile, and so their cookies, for as long as one of them lives.
class TWebEngineModule : public QObject, public TWebViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LUMID_WEB_VIEW_FACTORY_IID)
    Q_INTERFACES(TWebViewFactory)
public:
    TWebEngineModule() {
        QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
        // Drawing in software works on every machine, and spares Qt rebuilding the menu's window for OpenGL.
        QQuickWindow::setSceneGraphBackend("software");
        if (FGerman.load("qtwebengine_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&FGerman);
    }

    std::unique_ptr<TWebView> Create(TWebViewListener& listener, QWidget* parent) override {
        std::shared_ptr<QWebEngineProfile> profile = FProfile.lock();
        if (!profile)
            FProfile = profile = CreateProfile();
        return std::make_unique<TWebEngineView>(std::move(profile), listener, parent);
    }

private:
    QTranslator FGerman;
    std::weak_ptr<QWebEngineProfile> FProfile;
};

#include "WebEngineModule.moc"
