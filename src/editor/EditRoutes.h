#pragma once

#include "editor/EditRouter.h"

class TDesignSurface;
class TEntries;
class TEntryExchange;
class TInspector;

// What the edit commands mean in the editor's own controls.

TEditRoute DesignRoute(TDesignSurface& surface);
TEditRoute ContentTreeRoute(TEntries& entries, TEntryExchange& exchange);

/// List and yes/no rows have no text input, and copy and paste their values themselves.
TEditRoute PropertyRowRoute(TInspector& inspector);
