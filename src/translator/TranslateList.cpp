#include "translator/TranslateList.h"

#include "foundation/settings/QivIni.h"
#include "foundation/settings/QivMemIniFile.h"
#include "toolkit/Exception.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

const QString HeaderSection = "VantreloTranslator";
constexpr int FileVersion = 1;

/// A group whose header the file repeats is read as one, so that each text is listed once, and its edit is the one
/// that is saved.
std::unique_ptr<TQivMemIniFile> ReadLanguageFile(const QString& fileName) {
    auto file = std::make_unique<TQivMemIniFile>(fileName, encUnicode);
    file->MergeRepeatedSections();
    return file;
}

} // namespace

bool TQivTranslateList::LoadFromFile(const QString& fileLng1, const QString& fileLng2) {
    Clear();
    if (!FileExists(fileLng1)) {
        ShowError(Format("Die Datei \"%s\" existiert nicht.", fileLng1));
        return false;
    }

    const auto reference = ReadLanguageFile(fileLng1);
    const auto translation = ReadLanguageFile(fileLng2);
    if (!fileLng2.isEmpty() && translation->ReadInteger(HeaderSection, "Version", -1) != FileVersion)
        throw EReadError("Die Datei ist keine gültige Vantrelo Translator Datei.");

    ProgID = translation->ReadString(HeaderSection, "ProgID");
    LngNameLocalized = translation->ReadString(HeaderSection, "LngNameLocalized");
    LngNameEnglish = translation->ReadString(HeaderSection, "LngNameEnglish");

    for (const QString& group : reference->ReadSections()) {
        if (SameText(group, HeaderSection))
            continue;
        for (const QString& id : reference->ReadSection(group)) {
            Add(std::make_unique<TQivTranslateItem>(
                TQivTranslateItem{group, id, reference->ReadString(group, id), translation->ReadString(group, id)}));
        }
    }
    return true;
}

void TQivTranslateList::SaveToFile(const QString& fileName) const {
    TQivIni ini(fileName, sifUnicode);
    ini.SaveAtFree = false;
    ini.WriteInteger(HeaderSection, "Version", FileVersion);
    ini.WriteString(HeaderSection, "ProgID", ProgID);
    ini.WriteString(HeaderSection, "LngNameLocalized", LngNameLocalized);
    ini.WriteString(HeaderSection, "LngNameEnglish", LngNameEnglish);
    SaveToIni(ini, {});
    if (const std::optional<QString> reason = ini.TryUpdateFile())
        throw EInOutError(*reason);
}

int TQivTranslateList::CountNotTranslated() const {
    return int(std::ranges::count_if(*this, [](const auto& item) { return item->Lng2.isEmpty(); }));
}

QString TQivTranslateList::LanguageName() const {
    if (LngNameEnglish.isEmpty() && LngNameLocalized.isEmpty())
        return "Sprache 2";
    return LngNameEnglish + " (" + LngNameLocalized + ")";
}
