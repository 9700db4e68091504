#pragma once

#include "menu/objects/JixObject.h"

#include <memory>
#include <vector>

class TJixPanel;
class TWinControl;

/// A command that inserts an object, with what it changes in the look that a new object of its kind has.
struct TObjectPreset {
    const char* ActionName;
    QString Caption;
    TJixKind Kind;
    /// Without one, the kind's.
    const char* Icon = nullptr;
    void (*Apply)(TControl& object) = nullptr;
};

const std::vector<TObjectPreset>& ObjectPresets();

/// An object in design mode, with the lowest free name and the defaults of its kind.
std::unique_ptr<TControl> NewObject(TJixKind kind, TJixPanel& window, TWinControl& parent);
