#pragma once

#include "toolkit/ui/FileDialog.h"

class TCustomIniFile;

/// The file dialog with the program's fixed folders among its places. Where the system's own dialog is not at hand,
/// Qt's dialog shows instead, with a row below for those folders and the user's favourites.
class TFavOpenDialog : public TOpenDialog {
    Q_OBJECT
public:
    using TOpenDialog::TOpenDialog;

    /// The user's folders, without a trailing separator.
    const QStringList& Favorites() const { return FFavorites; }
    /// Takes the first MaxCount entries; of two for one folder the later remains.
    void SetFavorites(const QStringList& folders);

    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

    /// The fixed folders, and line by line what to show for them.
    QStringList FirstFavFolders;
    QStringList FirstFavFoldersDisplay;
    int MaxCount = 15;
    bool ShowFullPath = false;
    QString LabelCaption = "Favoriten:";
    /// Starts in the first fixed folder, else in the first favourite.
    bool InitDirFromFav = false;
    /// The user added or removed a favourite when the dialog last showed.
    bool FFavoritesChanged = false;

signals:
    /// Favorites is up to date by now, also after a cancel.
    void OnClose();

protected:
    void Prepare(QFileDialog& dialog) override;
    bool PrepareSystemDialog(TSystemFileRequest& request) override;
    void SystemDialogClosed(const std::optional<TSystemFileAnswer>& answer) override;

private:
    QStringList ExistingFixedFolders() const;
    void AddPlaces(QFileDialog& dialog) const;
    void AddFavoritesRow(QFileDialog& dialog);

    QStringList FFavorites;
};

/// The same for saving.
class TFavSaveDialog : public TFavOpenDialog {
    Q_OBJECT
public:
    using TFavOpenDialog::TFavOpenDialog;

protected:
    void Prepare(QFileDialog& dialog) override;
    bool PrepareSystemDialog(TSystemFileRequest& request) override;
};
