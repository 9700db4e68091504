#pragma once

#include "entries/import/AssignmentRows.h"
#include "entries/import/QivImportDlg.h"

#include <QDialog>

/// What both dialogs of TQivImportDlg share: the assignment rows, and the steps that raise its events.
class TQivCustomImportDlg : public QDialog {
    Q_OBJECT

protected:
    TQivCustomImportDlg(TQivImportDlg& impDlg, int helpContext, QWidget* parent);

    /// Both throw EInOutError for a file that cannot be read.
    void ReadFieldNames(const TTableSource& source);
    /// Supplies the job's map and its receiver. It reports record errors itself.
    TImportResult RunImport(TTableImport job);

    TQivImportDlg& FImpDlg;
    /// For the derived dialog to lay out.
    TAssignmentRows* const FRows;
};
