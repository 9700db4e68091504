#pragma once

#include "foundation/tables/StringStrList.h"

// A project assigns a language file to each language code, and keeps the list sorted by code.

/// The project setting that says: another project file of the medium sets the languages.
inline constexpr char DontLangLinkKey[] = "DontLangLink";

/// Replaces the section "Mapping" with the codes that have a file.
void WriteLanguageMapping(TCustomIniFile& ini, const TStringStrList& lngFiles);

void LanguageIniSaveToFile(const QString& fileName, const TStringStrList& lngFiles);
TStringStrList LanguageIniLoadFromFile(const QString& fileName);

/// Adds every language code that the list lacks, either without a file or with the one that we ship for it.
void AddDefLngFiles(TStringStrList& lngFiles, bool addDefaultAssignments);

/// For a new or converted project: the author's own defaults from the settings file, or else ours.
TStringStrList DefaultLngFiles(const QString& settingsFile);
