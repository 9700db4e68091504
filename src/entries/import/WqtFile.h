#pragma once

#include "entries/import/SourceValue.h"

class TNodeBatch;

// An Opalstart project is a text file in which each value has its line and starts in a fixed column.

QList<TSourceValue> WqtValues();

/// Takes the menu's name, music and program name into the project options, and appends the categories and programs.
/// Throws for a damaged file. The options change only after a sound head, and the nodes read so far stay.
void ImportWqtFile(TNodeBatch& batch, const QString& fileName, const TFieldChoices& choices);
