#include "project/Languages.h"

#include "foundation/settings/QivIni.h"
#include "foundation/system/Languages.h"

namespace {

constexpr char MappingSection[] = "Mapping";

constexpr std::pair<QStringView, QStringView> ShippedLanguages[] = {
    {u"German.tra", u"0407 0807 0c07 1007 1407"},
    {u"English.tra", u"0409 0809 0c09 1009 1409 1809 1c09 2009 2409 2809 2c09 3009 3409"},
    {u"Italian.tra", u"0410 0810"},
};

QString ShippedFileOf(const QString& code) {
    for (const auto& [file, codes] : ShippedLanguages) {
        if (codes.contains(code, Qt::CaseInsensitive))
            return file.toString();
    }
    return {};
}

} // namespace

void WriteLanguageMapping(TCustomIniFile& ini, const TStringStrList& lngFiles) {
    ini.EraseSection(MappingSection);
    for (const auto& [code, file] : lngFiles) {
        if (!file.isEmpty())
            ini.WriteString(MappingSection, code, file);
    }
}

void LanguageIniSaveToFile(const QString& fileName, const TStringStrList& lngFiles) {
    TQivIni ini(fileName);
    WriteLanguageMapping(ini, lngFiles);
}

TStringStrList LanguageIniLoadFromFile(const QString& fileName) {
    const TQivIni ini(fileName);
    TStringStrList lngFiles;
    for (const QString& code : ini.ReadSection(MappingSection))
        lngFiles.Add(code, ini.ReadString(MappingSection, code));
    lngFiles.Sort();
    return lngFiles;
}

void AddDefLngFiles(TStringStrList& lngFiles, bool addDefaultAssignments) {
    TStringStrList languages;
    FillLanguageList(languages);
    for (const QString& code : languages.Keys())
        lngFiles.AddUnique(code, addDefaultAssignments ? ShippedFileOf(code) : QString());
    lngFiles.Sort();
}

TStringStrList DefaultLngFiles(const QString& settingsFile) {
    TStringStrList lngFiles = LanguageIniLoadFromFile(settingsFile);
    AddDefLngFiles(lngFiles, lngFiles.Count() == 0);
    return lngFiles;
}
