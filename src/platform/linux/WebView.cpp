#include "platform/WebView.h"

#include "platform/ShortcutFile.h"
#include "platform/linux/WebViewFactory.h"

#include <QPluginLoader>

std::unique_ptr<TWebView> CreateWebView(TWebViewListener& listener, QWidget* parent) {
    // Qt looks in its plug-in folders, of which the program's own folder is one.
    // The engine complains that Qt::AA_ShareOpenGLContexts is not set, and then does without. That attribute would load
    // the OpenGL driver at every start, which more than doubles a program's time and memory.
    auto* factory = qobject_cast<TWebViewFactory*>(QPluginLoader("LumidWeb").instance());
    return factory ? factory->Create(listener, parent) : nullptr;
}

QString MissingWebEngineText() {
    return "Webseiten können nicht angezeigt werden, weil Qt WebEngine nicht installiert ist.";
}

QString CreateWebShortcut(const QString& folder, const QString& title, const QUrl& url) {
    const QString name = ShortcutName(title);
    const QByteArray entry =
        "[Desktop Entry]\nType=Link\nIcon=text-html\nName=" + name.toUtf8() + "\nURL=" + url.toEncoded() + '\n';
    return WriteShortcutFile(folder, name, ".desktop", entry);
}
