#pragma once

#include "foundation/settings/CustomIniFile.h"

class QComboBox;
class TOpenDialog;

// A list fills one section: a count, and its items under the keys "0", "1" and so on. Writing erases the section
// first. Keys ignore case, so each reader also reads what the others write.

/// With the key "count".
void WriteIniStrings(const QStringList& strings, TCustomIniFile& ini, const QString& section);
/// Lines that equal `skip` keep their numbers but are not written, so they are read back as the fallback.
void WriteIniStringsExcept(const QStringList& strings, TCustomIniFile& ini, const QString& section,
                           const QString& skip);
/// With the key "Count".
void WriteIniList(const QStringList& strings, TCustomIniFile& ini, const QString& section);

QStringList ReadIniStrings(const TCustomIniFile& ini, const QString& section, const QString& fallback = {});
void ReadIniStringsAppend(QStringList& strings, const TCustomIniFile& ini, const QString& section,
                          const QString& fallback = {});

/// Appends the stored entries; a list that is still empty then gets `defaultItem`.
void ReadIniComboHistory(QComboBox& comboBox, const TCustomIniFile& ini, const QString& section, bool selectFirst,
                         const QString& defaultItem = {});
void WriteIniComboHistory(const QComboBox& comboBox, TCustomIniFile& ini, const QString& section);

/// Puts the text at the top of the list and selects it.
void AddToHistory(QComboBox& comboBox, const QString& text, int maxCount);
void AddComboTextToHistory(QComboBox& comboBox, int maxCount);

/// The folder in which the dialog was used last; empty when none is stored.
QString ReadIniDialogFolder(const TCustomIniFile& ini, const TOpenDialog& dialog);
void WriteIniDialogFolder(TCustomIniFile& ini, const TOpenDialog& dialog);
