#pragma once

#include "entries/import/FixedFileImportDlg.h"

/// Imports the entries of a project of the versions 2.0 to 3.5.
class TImportDlg : public TFixedFileImportDlg {
public:
    TImportDlg(TEditorContext& context, TContentTreeView& view);

protected:
    QString Import(TNodeBatch& batch, const QString& fileName, const TFieldChoices& choices) const override;
};
