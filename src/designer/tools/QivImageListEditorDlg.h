#pragma once

#include "toolkit/graphics/ImageList.h"
#include "toolkit/ui/FileDialog.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
struct TQivImageListEditor;

/// The window of TQivImageListEditor. It works on a copy of the list.
class TQivImageListEditorDlg : public QDialog {
    Q_OBJECT
public:
    TQivImageListEditorDlg(const TQivImageListEditor& editor, QWidget* parent);

    void StoreIn(TQivImageListEditor& editor) const;

    /// Each chooser keeps its number, and has none when that is past the end.
    void FillCbUserImgIdx();

private:
    QGroupBox* CreateImagesGroup();
    QGroupBox* CreateSettingsGroup(const TQivImageListEditor& editor);
    QWidget* CreateCloseButtons(int helpContext);
    QList<int> SelectedIndexes() const;
    void ShowImages();
    void UpdateButtons();
    void Add();
    void Delete();
    void DeleteAll();
    void Export();

    TImageList FImageList;
    QListWidget* FImages;
    /// None, one or two.
    QList<QComboBox*> FChoosers;
    QPushButton* FDelete = nullptr;
    QPushButton* FExport = nullptr;
    TOpenDialog FOpenPicDlg;
    TSaveDialog FSaveDlg;
};
