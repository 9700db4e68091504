#pragma once

#include <QString>

class TCustomIniFile;
class TOpenDialog;

/// Lets the dialog start at the file, else in the folder of that name, else in the folder around it.
void PresetOpenDialog(TOpenDialog& dialog, const QString& fileName);

/// The same, but the last resort is the place that `ini` remembers for this dialog.
void PresetFavOpenDialog(TOpenDialog& dialog, const QString& fileName, const TCustomIniFile& ini);

/// The first mask of the chosen filter without its star: ".txt".
QString GetSaveDialogMask(const TOpenDialog& dialog);
bool SaveDialogFilterHas(const TOpenDialog& dialog, const QString& ext);
