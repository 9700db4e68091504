#pragma once

#include <QLocale>

class TStringStrList;

// Projects link their language files to Windows' language codes, four hexadecimal digits, on every system.

/// Stands for the default language file, and for a language without a code.
inline const QString DefaultLanguageCode = QStringLiteral("0400");

enum TLocaleItem { liLanguageCode, liLanguageName, liCountryName };

/// A fact about the user's locale. The names are in its own language.
QString GetLocaleString(TLocaleItem item, const QLocale& locale = QLocale::system());

bool IsGermanLCID(const QString& code);

/// Appends every code with its English name.
void FillLanguageList(TStringStrList& list);
