#pragma once

#include "components/choosers/FileList.h"

#include <QWidget>

class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QSplitter;
class QToolButton;
class TCustomIniFile;
class TPictureBox;
class TQivOpenDlg;

/// What the two file pages of the open dialog share: the list, its view options and the preview.
class TFilePage : public QWidget {
    Q_OBJECT
public:
    TFileList& List() const { return *FList; }

protected:
    /// `kind` begins the page's settings keys and is part of its controls' names.
    TFilePage(const QString& kind, bool forBrowsing);

    void LoadView(const TCustomIniFile& ini, const TQivOpenDlg& settings);
    void SaveView(TCustomIniFile& ini, const QString& section) const;

    /// The name is empty when there is nothing to preview.
    virtual void ShowPreview(const QString& fileName);
    virtual void SetPreviewFit(bool fit);

    /// The page puts its own controls above the list, the view button among them, and after the options below it.
    void SetHeader(QLayout* header);
    QToolButton* ViewButton() const { return FViewButton; }
    QHBoxLayout& Options() const { return *FOptions; }
    TPictureBox& PreviewBox() const { return *FPreview; }

    void showEvent(QShowEvent* event) override;

private:
    void CreateViewButton();
    QGroupBox* CreateSizeGroup();
    QGroupBox* CreatePreviewGroup();
    void SetView(TFileView view);
    void ApplyThumbnailSize();
    void UpdatePreview();

    QString FKind;
    int FPreviewWidth = 0;
    TFileList* FList;
    TPictureBox* FPreview;
    QSplitter* FSplitter;
    QHBoxLayout* FOptions;
    QToolButton* FViewButton = nullptr;
    QActionGroup* FViews = nullptr;
    QGroupBox* FSizeGroup = nullptr;
    QButtonGroup* FSizes = nullptr;
    QCheckBox* FPrevShow = nullptr;
    QCheckBox* FPrevFit = nullptr;
};
