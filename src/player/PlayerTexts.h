#pragma once

#include "player/Translator.h"

/// The language file that "Language.ini" of the data folder names for the language code, else for the default code,
/// else the German one. It need not exist.
QString ChooseLanguageFile(const QString& dataDir, const QString& lngID);

/// Every text of the main window, its context menus and its actions. What the file lacks is German.
TTranslator LoadPlayerTexts(const QString& lngIniFile);
