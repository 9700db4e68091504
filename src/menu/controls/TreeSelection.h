#pragma once

#include "menu/model/ContentTreeView.h"

// Moving, counting and stepping past the selected nodes of a tree in which several can be selected.

/// Whether some selected node has an unselected sibling that way.
bool CanMoveSelectionUp(const TContentTreeView& view);
bool CanMoveSelectionDown(const TContentTreeView& view);

/// Each selected node that can moves one place among its siblings, so a block moves as a whole. True when one did.
bool MoveSelectionUp(TContentTreeView& view);
bool MoveSelectionDown(TContentTreeView& view);

bool HasSelectedAncestor(const TContentTreeView& view, const TContentNode& node);

/// These give null where there is no such node.
TContentNode* TopmostSelectedAncestor(const TContentTreeView& view, const TContentNode& node);
TContentNode* NextUnselectedSibling(const TContentTreeView& view, const TContentNode& node);

/// Where the focus goes from `node` when the selection is deleted: forwards, or when that gives nothing, backwards.
TContentNode* NodeAfterSelection(const TContentTreeView& view, const TContentNode& node);
TContentNode* PrevUnselectedNode(const TContentTreeView& view, const TContentNode& node);

/// How many selected nodes have children, and how many have none.
struct TSelectedCounts {
    int WithChilds = 0;
    int WithoutChilds = 0;
};

TSelectedCounts VTCountSelected(const TContentTreeView& view);
