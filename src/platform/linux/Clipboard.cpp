#include "platform/Clipboard.h"

#include <QMimeData>
#include <QUrl>

QMimeData* CopiedFiles(const QStringList& paths) {
    QList<QUrl> files;
    QByteArray copied = "copy";
    for (const QString& path : paths) {
        files << QUrl::fromLocalFile(path);
        copied += '\n' + files.last().toEncoded();
    }
    auto* data = new QMimeData;
    data->setUrls(files);
    // The file managers of the GNOME family paste files only from this.
    data->setData("x-special/gnome-copied-files", copied);
    return data;
}
