#include "platform/Clipboard.h"

#include <QMimeData>
#include <QUrl>

QMimeData* CopiedFiles(const QStringList& paths) {
    QList<QUrl> files;
    for (const QString& path : paths)
        files << QUrl::fromLocalFile(path);
    // Qt hands them to the Explorer as dropped files.
    auto* data = new QMimeData;
    data->setUrls(files);
    return data;
}

/// The system takes the pictures itself.
class TScreenshotKeys::TGrab {};

TScreenshotKeys::TScreenshotKeys() = default;

TScreenshotKeys::~TScreenshotKeys() = default;

bool TScreenshotKeys::Work() const {
    return true;
}
