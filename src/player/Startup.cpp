#include "player/Startup.h"

#include "foundation/files/PathText.h"
#include "foundation/settings/QivIni.h"
#include "foundation/text/Params.h"
#include "toolkit/io/FileNames.h"

namespace {

bool IsAbsolute(const QString& path) {
    return !ExtractFileDrive(path).isEmpty();
}

QString StartFileOf(const QString& dataDir, const QString& programFolder) {
    const QString name = TQivIni(dataDir + "Config.ini").ReadString("Options", "StartFile");
    return name.isEmpty() || IsAbsolute(name) ? name : CombinePath(programFolder, name);
}

} // namespace

TStartup TStartup::FromParams(const QString& programFolder) {
    const QString root = GetParamValue("root");
    const QString file = CombinePath(root, GetParamValue("file"));

    TStartup startup;
    startup.DataDir = IncludeTrailingPathDelimiter(CombinePath(IsAbsolute(file) ? root : programFolder, "JixData"));
    if (file.isEmpty()) {
        startup.MenuDir = IncludeTrailingPathDelimiter(programFolder);
        if (!HasParamValue("fromeditor"))
            startup.MenuFileName = StartFileOf(startup.DataDir, programFolder);
    } else {
        startup.MenuFileName = IsAbsolute(file) ? file : CombinePath(programFolder, file);
        startup.MenuDir = ExtractFilePath(startup.MenuFileName);
    }
    return startup;
}
