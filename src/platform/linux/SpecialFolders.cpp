#include "platform/SpecialFolders.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {

QString Standard(QStandardPaths::StandardLocation location) {
    return QDir::cleanPath(QStandardPaths::writableLocation(location));
}

/// The one XDG user folder that QStandardPaths does not know.
QString TemplatesFolder() {
    static const QRegularExpression setting("^XDG_TEMPLATES_DIR=\"(.+)\"", QRegularExpression::MultilineOption);
    QFile userDirs(Standard(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs");
    const QString text = userDirs.open(QIODevice::ReadOnly) ? QString::fromUtf8(userDirs.readAll()) : QString();
    const QRegularExpressionMatch match = setting.match(text);
    QString folder = match.hasMatch() ? match.captured(1) : "$HOME/Templates";
    return QDir::cleanPath(folder.replace("$HOME", QDir::homePath()));
}

} // namespace

QString SpecialFolderPath(TSpecialFolder folder) {
    switch (folder) {
    case sfDesktop:
    case sfDesktopDirectory:
        return Standard(QStandardPaths::DesktopLocation);
    case sfPrograms:
    case sfStartMenu:
        return Standard(QStandardPaths::ApplicationsLocation);
    case sfPersonal:
        return Standard(QStandardPaths::DocumentsLocation);
    case sfStartup:
        return Standard(QStandardPaths::GenericConfigLocation) + "/autostart";
    case sfMyMusic:
        return Standard(QStandardPaths::MusicLocation);
    case sfMyVideo:
        return Standard(QStandardPaths::MoviesLocation);
    case sfMyPictures:
        return Standard(QStandardPaths::PicturesLocation);
    case sfFonts:
        return Standard(QStandardPaths::FontsLocation);
    case sfTemplates:
        return TemplatesFolder();
    case sfAppData:
        return Standard(QStandardPaths::GenericConfigLocation);
    case sfLocalAppData:
        return Standard(QStandardPaths::GenericDataLocation);
    case sfProgramFiles:
    case sfProgramFilesX86:
        return QDir::cleanPath(QDir::homePath() + "/.local/opt");
    case sfProfile:
        return QDir::homePath();
    default:
        return {};
    }
}

bool CreateSpecialFolder(TSpecialFolder folder) {
    const QString path = SpecialFolderPath(folder);
    return !path.isEmpty() && QDir().mkpath(path);
}

QString VirtualFolderName(TSpecialFolder folder) {
    return folder == sfBitBucket ? "Papierkorb" : QString();
}

QString TempFolder() {
    const QString shared = QDir::tempPath() + "/vantrelo-" + QString::number(geteuid());
    if (MakePrivateFolder(shared))
        return shared;

    const QString cache = Standard(QStandardPaths::GenericCacheLocation);
    const QString own = cache + "/vantrelo-temp";
    QDir().mkpath(cache);
    MakePrivateFolder(own);
    return own;
}
