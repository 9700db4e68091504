#pragma once

#include "designer/dialogs/ChooserDlg.h"

class QLineEdit;
class QTreeWidget;

/// Edits a folder that may begin with a constant such as "?PERSONAL", which the player resolves on its own computer.
class TDirConstChooseDlg : public TChooserDlg {
    Q_OBJECT

public:
    TDirConstChooseDlg(const TGormPathList& paths, const QString& value, QWidget* parent = nullptr);

    QString Value() const;

private:
    void FillList(const TGormPathList& paths);
    void InsertConstant();

    QTreeWidget* FConstants;
    QLineEdit* FPath;
};
