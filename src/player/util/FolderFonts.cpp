#include "player/util/FolderFonts.h"

#include "toolkit/io/Files.h"

#include <QFontDatabase>
#include <QMultiHash>

namespace {

/// Qt removes a font by the number that it gave it, not by its file.
QMultiHash<QString, int>& FontIdsByFile() {
    static QMultiHash<QString, int> ids;
    return ids;
}

QFileInfoList FontFilesOf(const QString& folder) {
    return ListDirectory(folder, "*.ttf");
}

} // namespace

int InstallFonts(const QString& folder, QStringList* names) {
    int added = 0;
    for (const QFileInfo& file : FontFilesOf(folder)) {
        if (names)
            names->append(file.fileName());
        if (const int id = QFontDatabase::addApplicationFont(file.absoluteFilePath()); id >= 0) {
            FontIdsByFile().insert(file.absoluteFilePath(), id);
            ++added;
        }
    }
    return added;
}

int InstallFolderFonts(const QString& folder) {
    return InstallFonts(folder, nullptr);
}

int RemoveFolderFonts(const QString& folder) {
    const QFileInfoList files = FontFilesOf(folder);
    for (const QFileInfo& file : files) {
        if (FontIdsByFile().contains(file.absoluteFilePath()))
            QFontDatabase::removeApplicationFont(FontIdsByFile().take(file.absoluteFilePath()));
    }
    return int(files.size());
}
