#pragma once

#include "player/dialogs/DialogTexts.h"
#include "player/dialogs/HeadlineForm.h"

class QTreeWidget;
class TCopyFilesDlg;
class TDestinationRows;

/// The window of TCopyFilesDlg, which also starts the copying.
class TCopyFilesForm : public THeadlineForm {
    Q_OBJECT
public:
    TCopyFilesForm(const TCopyFilesDlg& copyFileDlg, const TCustomIniFile& lngIni, QWidget* parent);

    void SetFilesChecked(bool checked);

public slots:
    /// Copies, and closes unless the sources or the folder are refused.
    void accept() override;

private:
    void CreateList();
    void AddEntry(const QString& name, const QString& path);
    void DisplayCntFiles();
    QStringList CheckedPaths() const;
    QString ErrorText(const QString& reason) const;

    const TCopyFilesDlg& FCopyFileDlg;
    const TCustomIniFile& FLngIni;
    const TCopyFilesTexts FTexts;

    TDestinationRows* FRows;
    QLabel* FCntFiles;
    QTreeWidget* FFiles;
};
