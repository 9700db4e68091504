#include "player/dialogs/CopyFilesDlg.h"

#include "player/Translator.h"
#include "player/dialogs/CopyFilesForm.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

#include <QApplication>

bool TCopyFilesDlg::Execute(const TCustomIniFile& lngIni, const TTranslator& tl) const {
    const TTranslatedBoxes translated(tl);
    return TCopyFilesForm(*this, lngIni, QApplication::activeWindow()).exec() == mrOk;
}

void TCopyFilesDlg::SetSource(const QString& source) {
    FSource = source;
    FSourceIsDir = DirectoryExists(source);
    FLastSourceDir.clear();
    if (FSourceIsDir) {
        const QString folder = ExpandFileName(source);
        const QString belowRoot = folder.mid(ExtractFileDrive(folder).size());
        FLastSourceDir = IncludeTrailingPathDelimiter(ExtractFileName(ExcludeTrailingPathDelimiter(belowRoot)));
    }
}
