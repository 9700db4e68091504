#pragma once

#include "platform/SpecialFolders.h"

#include <span>

/// The name by which stored paths refer to a special folder.
struct TPlaceholder {
    TSpecialFolder Folder;
    QString Name;
    QString Description;
    /// The placeholder that stands in on a system without this folder.
    QString Fallback;
};

std::span<const TPlaceholder> Placeholders();

/// Ignores case; null for an unknown name.
const TPlaceholder* FindPlaceholder(const QString& name);
