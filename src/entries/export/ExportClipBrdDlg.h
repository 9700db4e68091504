#pragma once

#include "entries/export/EntryRecords.h"

#include <QDialog>

class TRadioGroup;

/// Asks how much of the content tree goes to the clipboard.
class TExportClipBrdDlg : public QDialog {
    Q_OBJECT

public:
    TExportClipBrdDlg(QString iniName, bool selectionHasChildren, QWidget* parent);

    TExportScope Scope() const;

    void done(int result) override;

private:
    const QString FIniName;
    TRadioGroup* FScope;
};
