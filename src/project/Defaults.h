#pragma once

#include "menu/model/JixField.h"
#include "toolkit/graphics/ImageList.h"

// What a project starts with.

/// The system field that mirrors a node's caption.
inline constexpr char TitleFieldName[] = "Titel";

/// Both skip a field whose name is taken, and give a new one the next ID and the next place among the values.
void AddDefaultFields(TJixFieldList& fields);
void AddTreeIconField(TJixFieldList& fields);

/// Icon 0 is that of a new entry, icon 1 that of a new category.
TImageList DefaultTreeIcons();
