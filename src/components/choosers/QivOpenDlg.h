#pragma once

#include "foundation/settings/QivIni.h"
#include "foundation/tables/StringStrList.h"
#include "toolkit/graphics/Picture.h"

#include <functional>

class QWidget;

/// The numbers are stored in the settings file.
enum TQivOpenPage { sopShipped, sopUser, sopClipBrd };

/// The editor's open dialog: shipped material, the user's folders and the clipboard, with thumbnails, preview and
/// favourites. This is a plain value that builds its window for each Execute, so a caller who needs other settings
/// for once works on a copy. Tests answer it like any file dialog, with TScriptedFiles.
class TQivOpenDlg {
public:
    /// True when the user accepted. The settings file is written either way.
    bool Execute();

    /// Descriptions and masks in turn, as for TOpenDialog; empty offers all files.
    const QString& UserFilter() const { return FUserFilter; }
    void SetUserFilter(const QString& filter);

    QString RegSection() const { return FRegSection.isEmpty() ? "QivOpenDlg" : FRegSection; }
    void SetRegSection(const QString& section) { FRegSection = section; }

    /// Caption and folder of the favourites that the caller gives. They are never stored.
    const TStringStrList& FixedFavorites() const { return FFixedFavorites; }
    void AddFavReadOnly(const QString& caption, const QString& path) { FFixedFavorites.Add(caption, path); }
    void AddFavLastUsedFile(const QString& fileName);
    void ClearFavorites() { FFixedFavorites.Clear(); }

    /// Makes the files the result, and returns whether OnFileChosen agrees.
    bool Choose(const QStringList& files, QWidget* form);

    QString Caption;
    bool MultiSelect = false;
    bool UseClipbrd = false;

    /// Name and folder of each group of shipped files; without any there is no such page.
    TStringStrList ShippedDirs;
    QString ShippedFilterMask;
    /// The dialog opens on one of these groups, if there are any.
    QStringList ShippedDirNamesDef;

    // What holds until something is stored, and for page and group always unless they are to be saved.
    TQivOpenPage ActivePageInit = sopShipped;
    int ShippedDirIndexInit = 0;
    QString UserDirInit;
    bool ShowThumbnailsInit = false;
    bool ShowPreviewInit = false;
    bool SaveActivePage = false;
    bool SaveShippedDir = false;

    /// Without a name nothing is remembered.
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
    /// Shares the user's favourites with the other dialogs that do so.
    bool FavCommon = false;

    /// May change the name, or keep the dialog open by returning false.
    std::function<bool(QWidget* form, QString& fileName)> OnFileChosen;
    std::function<void(TQivOpenDlg& dialog)> OnSetUserFilter;

    // The result: a file, with MultiSelect also all that were selected, or else the clipboard's picture.
    QString FileName;
    QStringList SelectedFiles;
    bool IsClipBrd = false;
    TPicture Picture;

private:
    bool AskUser();
    bool AskHandler();

    QString FUserFilter;
    QString FRegSection;
    TStringStrList FFixedFavorites;
};
