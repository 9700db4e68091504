#pragma once

#include <QDialog>

class TCustomIniFile;
class TFrmNewFileTmpl;
class THistoryBox;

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
    bool CheckFileName();

    THistoryBox* FFolder;
    THistoryBox* FFile;
    TFrmNewFileTmpl* FTemplates;
};
