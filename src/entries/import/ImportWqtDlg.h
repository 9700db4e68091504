#pragma once

#include "entries/import/FixedFileImportDlg.h"

/// Imports the categories and programs of an Opalstart project.
class TImportWqtDlg : public TFixedFileImportDlg {
public:
    TImportWqtDlg(TEditorContext& context, TContentTreeView& view);

protected:
    QString Import(TNodeBatch& batch, const QString& fileName, const TFieldChoices& choices) const override;
};
