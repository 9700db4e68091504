#pragma once

#include "entries/import/NodeBatch.h"
#include "entries/import/TableImport.h"

#include <QHash>

/// Makes a node of each record of one import. A record goes into the category whose "_ID" its "_PID" names, provided
/// that this came earlier in the same import, and else into the root.
class TRecordPlacer {
public:
    /// A null root is the top level.
    TRecordPlacer(TNodeBatch& batch, TContentNode* root) : FBatch(batch), FRoot(root) {}

    void ImportRecord(const TStringStrList& keysValues);

private:
    TNodeBatch& FBatch;
    TContentNode* FRoot;
    QHash<int, TContentNode*> FCategories;
};

/// The project's fields, and the columns of the structure as hidden ones.
TImportFieldList ImportFieldsOf(const TJixFieldList& fields);

/// Imports a table without asking: each column goes to the field of its name.
TImportResult ImportEntriesByName(TNodeBatch& batch, const TTableSource& source, TContentNode* root = nullptr);
