#pragma once

#include "entries/import/QivCustomImportDlg.h"

/// Pastes the records that the program itself has copied.
class TQivImportClipBrdDlg : public TQivCustomImportDlg {
    Q_OBJECT

public:
    TQivImportClipBrdDlg(TQivImportDlg& impDlg, QWidget* parent);

    /// Shows the dialog only when a column has no field of its name. True when records were imported.
    bool Import();
};
