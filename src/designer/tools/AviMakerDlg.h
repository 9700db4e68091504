#pragma once

#include "foundation/settings/QivIni.h"
#include "toolkit/ui/ActionList.h"
#include "toolkit/ui/FileDialog.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QMenuBar;
class QSplitter;
class TFrmImgPreview;
class TGormPathList;
class TVideoSettingsPages;

/// Makes an AVI video of a list of pictures with an outside encoder. Create it for one use; it stores its settings
/// when it ends.
class TAviMakerDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAviMakerDlg(const TGormPathList& paths, QWidget* parent = nullptr);
    ~TAviMakerDlg() override;

    /// Sorts the whole list anew.
    void AddImgs(const QStringList& files);

    /// The video that was made last, and whether the list has changed since.
    const QString& AviFile() const { return FAviFile; }
    bool Modified() const { return FModified; }

    /// Asks first while Modified.
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    void CreateActions();
    QMenuBar* CreateMenu();
    QWidget* CreateToolBar();
    void FillSplitter();
    QWidget* CreateStatusBar();
    void LoadSettings();

    QStringList Pictures() const;
    void ListChanged();
    void UpdateActions();
    void SelectionChanged();
    void Add();
    void Delete();
    void Move(int delta);
    void Sort();
    void CreateAvi();
    bool MakeVideo(const QString& target);
    void Play();

    QString FIniName;
    TQivIniFormat FIniFormat;
    QString FAviFile;
    bool FModified = false;
    TActionList FActions;
    TOpenDialog FAddImgDlg;
    TSaveDialog FSaveDlg;
    QSplitter* FSplitter;
    QListWidget* FList;
    TFrmImgPreview* FPreview;
    TVideoSettingsPages* FPages;
    QLabel* FCount;
    QLabel* FHint;
    int FListWidth = 0;
};
