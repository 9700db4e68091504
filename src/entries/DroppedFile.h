#pragma once

#include <QString>

#include <optional>

class QMimeData;
class TProjectFolder;

/// The full path of a dragged file or folder, if it lies in the project folder as all of the file chooser's do.
std::optional<QString> DroppedProjectFile(const QMimeData& data, const TProjectFolder& folder);
