#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class TGormPathList;

/// Shows what belongs on the disc, and hands it to the system's wizard or to the author's burning program.
class TBurnCDDlg : public QDialog {
    Q_OBJECT

public:
    TBurnCDDlg(const QString& projectRoot, const TGormPathList& paths, QWidget* parent = nullptr);
    ~TBurnCDDlg() override;

private:
    QWidget* BuildFileList();
    QWidget* BuildProgramGroup();

    void CopyFilesToClipboard() const;
    void ChooseProgram();
    void StartProgram() const;

    QString FProjectRoot;
    const TGormPathList& FPaths;
    QLineEdit* FProgram;
    QCheckBox* FFilesInClipboard;
};
