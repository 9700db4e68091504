#pragma once

#include "entries/import/DirImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSplitter;
class TEditorContext;
class TFileList;
class TFolderTree;

/// Lets the author pick files and folders of the project folder, and makes entries and categories of them.
class TImportDirDlg : public QDialog {
    Q_OBJECT

public:
    TImportDirDlg(TEditorContext& context, TContentTreeView& view);

    void accept() override;
    void done(int result) override;

private:
    void CreateChooser(const TCustomIniFile& ini);
    QLayout* CreateOptions(const TCustomIniFile& ini);
    QStringList SelectedNames() const;
    TDirImportOptions Options() const;
    void Import();

    TEditorContext& FContext;
    TContentTreeView& FView;
    QSplitter* FSplitter;
    TFolderTree* FFolders;
    TFileList* FFiles;
    QComboBox* FFieldFile;
    QComboBox* FFieldFilePath;
    QComboBox* FExtensions;
    /// In the order of the table of switches.
    QList<QCheckBox*> FSwitches;
};
