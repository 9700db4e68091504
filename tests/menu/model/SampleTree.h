#pragma once

#include "menu/model/ContentTree.h"

// Trees as one line of text: a letter is a node, and "A(bc)" is the category A with the entries b and c.

inline void FillTree(TContentTree& tree, QStringView outline) {
    TContentNode* parent = nullptr;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        if (outline[i] == u')')
            parent = parent->Parent();
        else if (outline.sliced(i + 1).startsWith(u'('))
            parent = tree.Insert({.Caption = outline[i++], .NodeType = ntCategory}, parent);
        else
            tree.Insert({.Caption = outline[i]}, parent);
    }
}

inline QString OutlineOf(const TContentTree& tree, const TContentNode* parent = nullptr) {
    QString outline;
    for (const TContentNode* node : tree.ChildrenOf(parent))
        outline += node->Data.Caption + (node->IsCategory() ? u'(' + OutlineOf(tree, node) + u')' : QString());
    return outline;
}

inline TNodeList NodesOf(const TContentTree& tree, QStringView captions) {
    TNodeList nodes = tree.Nodes();
    nodes.removeIf([&](const TContentNode* node) { return !captions.contains(node->Data.Caption); });
    return nodes;
}

inline TContentNode* NodeOf(const TContentTree& tree, QStringView caption) {
    return NodesOf(tree, caption).value(0);
}

inline QString CaptionsOf(const TNodeList& nodes) {
    QString captions;
    for (const TContentNode* node : nodes)
        captions += node->Data.Caption;
    return captions;
}
