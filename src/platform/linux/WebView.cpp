#include "platform/WebView.h"

#include "platform/Paths.h"
#include "platform/linux/WebViewFactory.h"

#include <QDir>
#include <QPluginLoader>
#include <QRegularExpression>

namespace {

constexpr int MaxShortcutNameLength = 60;

/// A page chooses its title, so it must neither leave the folder nor add a line to the file.
QString ShortcutName(QString title) {
    static const QRegularExpression unfit(R"([\\/:*?"<>|\p{Cc}]|^[.\s]+)");
    const QString name = title.replace(unfit, " ").simplified().left(MaxShortcutNameLength);
    return name.isEmpty() ? "Link" : name;
}

} // namespace

std::unique_ptr<TWebView> CreateWebView(TWebViewListener& listener, QWidget* parent) {
    // Qt looks in its plug-in folders, of which the program's own folder is one.
    // The engine complains that Qt::AA_ShareOpenGLContexts is not set, and then does without. That attribute would load
    // the OpenGL driver at every start, which more than doubles a program's time and memory.
    auto* factory = qobject_cast<TWebViewFactory*>(QPluginLoader("LumidWeb").instance());
    return factory ? factory->Create(listener, parent) : nullptr;
}

QString CreateWebShortcut(const QString& folder, const QString& title, const QUrl& url) {
    const QDir dir(ResolvePath(folder));
    const QString name = ShortcutName(title);
    QString path = dir.filePath(name + ".desktop");
    for (int number = 2; QFile::exists(path); ++number)
        path = dir.filePath(name + QString(" (%1).desktop").arg(number));

    const QByteArray entry =
        "[Desktop Entry]\nType=Link\nIcon=text-html\nName=" + name.toUtf8() + "\nURL=" + url.toEncoded() + '\n';
    QFile file(path);
    if (!dir.mkpath(".") || !file.open(QIODevice::NewOnly))
        return {};
    if (file.write(entry) == entry.size() && file.flush())
        return path;
    file.remove();
    return {};
}
