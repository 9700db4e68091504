#pragma once

#include "components/choosers/QivOpenDlg.h"
#include "project/EditorContext.h"
#include "toolkit/ui/FileDialog.h"

#include <QDialog>

class QPushButton;
class TPictureBox;

/// Chooses, saves or removes the picture of a property. The caller sets the picture, and takes it back after OK.
class TEditPicDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEditPicDlg(const TEditorContext& context, QWidget* parent = nullptr);

    const TPicture& Picture() const { return FPicture; }
    void SetPicture(const TPicture& picture);

    /// The file that was chosen last; empty when there was none, or the picture came from the clipboard.
    const QString& FileName() const { return FFileName; }

    /// The groups of shipped pictures on which the choice starts.
    QStringList& ShippedDirNamesDef() { return FOpenPicDlg.ShippedDirNamesDef; }
    int& ShippedDirIndexInit() { return FOpenPicDlg.ShippedDirIndexInit; }

private:
    void SetUpOpenDlg(const TEditorContext& context);
    QLayout* CreateButtons();
    void Load();
    void Save();

    TPicture FPicture;
    QString FFileName;
    TQivOpenDlg FOpenPicDlg;
    TSaveDialog FSavePicDlg;
    TPictureBox* FImage;
    QPushButton* FSave = nullptr;
    QPushButton* FDelete = nullptr;
    QPushButton* FOk = nullptr;
};
