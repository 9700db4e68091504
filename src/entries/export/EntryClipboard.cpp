#include "entries/export/EntryClipboard.h"

#include "foundation/system/Clipboard.h"
#include "toolkit/Exception.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/WaitCursor.h"

namespace {

const QString UnicodeFormat = "Vantrelo Lumid ContentTree 2";
/// Only read. It has no version.
const QString AnsiFormat = "Vantrelo Lumid ContentTree";
const QString Marker = "BEGIN_ENTRIES";
const QString Version = "7";

EReadError OldVersionError(const QString& program) {
    return EReadError(Format("Die Daten in der Zwischenablage wurden aus einem Projekt kopiert, das mit einer alten "
                             "Version von %0:s erstellt wurde. Um die Daten aus dem Projekt kopieren zu können, muss "
                             "das Projekt in der neusten Version von %0:s geöffnet werden.",
                             program));
}

} // namespace

void CopyEntriesToClipboard(const TProject& project, const TExportRange& range) {
    const TWaitCursor hourglass;
    SetClipboardUnicodeText(UnicodeFormat, LinesToText({"Version=" + Version, Marker}) + EntriesToCSV(project, range));
}

bool ClipboardHasEntries() {
    return ClipboardHasFormat(UnicodeFormat) || ClipboardHasFormat(AnsiFormat);
}

std::optional<QString> ReadClipboardEntries(const QString& programName) {
    const bool isUnicode = ClipboardHasFormat(UnicodeFormat);
    const QString text =
        (isUnicode ? GetClipboardUnicodeText(UnicodeFormat) : GetClipboardAnsiText(AnsiFormat)).value_or(QString());
    if (text.isEmpty())
        return std::nullopt;

    const qsizetype marker = text.indexOf(Marker);
    if (marker <= 0)
        throw OldVersionError(programName);
    const QString version = ValueOfName(TextToLines(text.first(marker)), u"Version");
    if (isUnicode && version != Version)
        throw OldVersionError(programName + version);
    return text.mid(marker + Marker.size() + CRLF.size());
}
