#pragma once

#include "designer/dialogs/ChooserDlg.h"

class QPlainTextEdit;

/// Edits a plain text of several lines. Its line breaks are CR LF.
class TPlainTextEditorDlg : public TChooserDlg {
    Q_OBJECT

public:
    TPlainTextEditorDlg(const TGormPathList& paths, const QString& text, QWidget* parent = nullptr);

    QString Value() const;

private:
    QPlainTextEdit* FText;
};
