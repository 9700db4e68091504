#pragma once

#include "menu/model/ContentTree.h"

#include <functional>

/// The node at a path of captions such as "Spiele\Karten", whatever their case; null when there is none. A doubled
/// backslash is one within a caption. `getText` replaces the nodes' own captions.
TContentNode* FindNodeByPath(const TContentTree& tree, const QString& path,
                             const std::function<QString(const TContentNode& node)>& getText = {});

/// The pictures that a tree may show beside a node.
enum TNodeImageKind { ikNormal, ikSelected, ikState, ikOverlay };

constexpr bool IsNormalImageInMainColumn(TNodeImageKind kind, int column) {
    return column == 0 && (kind == ikNormal || kind == ikSelected);
}
