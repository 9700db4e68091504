#pragma once

#include <QDialog>

class QComboBox;
class TCustomIniFile;
class TFrmNewFileTmpl;

/// Asks for the folder, the file name and the template of a new project. The folder exists once it is accepted.
class TNewProjectDlg : public QDialog {
    Q_OBJECT

public:
    /// `fileExt` is that of a project, without its point.
    TNewProjectDlg(const QString& templatesDir, const QString& fileExt, QWidget* parent = nullptr);

    /// The folders and names that were used before, and the template. `firstFolder` is offered when there are none.
    void LoadFromIni(const TCustomIniFile& ini, const QString& firstFolder);
    void SaveToIni(TCustomIniFile& ini);

    QString FileName() const;
    /// Empty for the empty project.
    QString TemplateFile() const;

    void accept() override;

private:
    QLayout* CreateFolderRow();
    void ChooseFolder();
    bool CheckFileName();

    QComboBox* FFolder;
    QComboBox* FFile;
    TFrmNewFileTmpl* FTemplates;
};
