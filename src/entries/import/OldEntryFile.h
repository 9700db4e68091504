#pragma once

#include "entries/import/SourceValue.h"
#include "foundation/settings/QivIni.h"

class TNodeBatch;

/// The entries of a project of the versions 2.0 to 3.5, which was an INI file with one section for each.
class TOldEntryFile {
public:
    static QList<TSourceValue> Values();

    /// Throws for a file that cannot be read or gives no count.
    explicit TOldEntryFile(const QString& fileName);

    int Count() const { return FCount; }

    /// Appends them all to the top level.
    void Import(TNodeBatch& batch, const TFieldChoices& choices) const;

private:
    int ReadCount() const;

    const TQivIni FIni;
    const int FCount;
};
