#pragma once

#include "menu/model/NodeCreation.h"
#include "toolkit/xml/XmlNode.h"

class TByteReader;

/// A tree without nodes does not even create its element.
void SaveContentTree(const TContentTree& tree, TXmlNode parent, QAnyStringView path);

/// Replaces the tree's nodes with those of the element, and tells the tree's OnLoadStart and OnLoadProgress how far
/// it has come.
void LoadContentTree(TXmlNode element, TContentTree& tree, const TNodeSchema& schema);

// The binary forms of the project versions 1 to 6. Both readers throw EReadError.

TNodeData ReadNodeDataFromStream(TByteReader& stream, int version);

/// Replaces the tree's nodes, but only once all have been read.
void LoadContentTreeFromStream(TByteReader& stream, TContentTree& tree, int version);
