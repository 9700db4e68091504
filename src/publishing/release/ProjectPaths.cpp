#include "publishing/release/ProjectPaths.h"

#include "foundation/files/PathText.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

bool TProjectPaths::Exists(const QString& value, TPathNeed need) const {
    return (need != pnFolder && FileExists(FRoot + value)) ||
           (need != pnFile && (IsMediumRoot(value) || DirectoryExists(FRoot + value)));
}

QString TProjectPaths::Complaint(const QString& value, TPathNeed need) const {
    constexpr const char* Missing[] = {"nicht existierende Datei", "nicht existierenden Ordner",
                                       "nicht existierenden Ordner oder Datei"};
    return Format("verweist auf %s \"%s\".", Missing[need], ToNativePath(FRoot + value));
}

QString TProjectPaths::Hint(const QString& value) const {
    if (ToStoredPath(value + u'\\').startsWith(ToStoredPath(FRoot), Qt::CaseInsensitive))
        return " Projektpfad nicht mit angeben.";
    if (HasDriveLetter(value) || ExtractFileDrive(value) == u"/")
        return " Pfad relativ angeben: Ohne Laufwerk und ohne Projektpfad (Siehe Hilfe).";
    return {};
}

bool TProjectPaths::IsMediumRoot(const QString& value) {
    return SameText(value, u"?CD");
}
