#include "entries/DroppedFile.h"

#include "project/ProjectFolder.h"

#include <QMimeData>
#include <QUrl>

std::optional<QString> DroppedProjectFile(const QMimeData& data, const TProjectFolder& folder) {
    const QString path = data.urls().value(0).toLocalFile();
    if (path.isEmpty() || !folder.Contains(path))
        return std::nullopt;
    return path;
}
