#pragma once

#include "components/choosers/FilePage.h"

class QComboBox;
class TFavoritesCombo;
class TVideoPreview;

/// The open dialog's page for browsing the user's own folders.
class TUserPage : public TFilePage {
    Q_OBJECT
public:
    TUserPage(const TQivOpenDlg& settings, const TCustomIniFile& ini);

    void SaveToIni(TCustomIniFile& ini, const TQivOpenDlg& settings) const;

    bool FolderBoxHasFocus() const;

protected:
    void ShowPreview(const QString& fileName) override;
    void SetPreviewFit(bool fit) override;

private:
    QLayout* CreateHeader();
    void ConnectControls();
    void FillFilters(const QString& filter, int index);
    void GoToFolder(const QString& folder);
    void GoUp();
    void FolderChanged();

    QComboBox* FFolder;
    TFavoritesCombo* FFavorites;
    QComboBox* FFilters;
    QToolButton* FUp;
    QToolButton* FNewFolder;
    QToolButton* FAddFavorite;
    QToolButton* FDeleteFavorite;
    /// Only there when a filter offers videos.
    TVideoPreview* FVideo = nullptr;
};
