#pragma once

#include "entries/import/QivImportDlg.h"
#include "entries/import/RecordPlacer.h"

class TEditorContext;

/// The table import, set up for one run that fills the content tree.
class TEntryImportDlg : public TQivImportDlg {
public:
    /// Records without a known parent go into `root`; null is the top level.
    TEntryImportDlg(TEditorContext& context, TContentTreeView& view, TContentNode* root);

private:
    std::optional<TNodeBatch> FBatch;
    std::optional<TRecordPlacer> FPlacer;
};
