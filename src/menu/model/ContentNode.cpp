#include "menu/model/ContentNode.h"

int TContentNode::Level() const {
    int level = 0;
    for (const TContentNode* ancestor = Parent(); ancestor; ancestor = ancestor->Parent())
        ++level;
    return level;
}

bool TContentNode::HasAncestor(const TContentNode* node) const {
    for (const TContentNode* ancestor = Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (ancestor == node)
            return true;
    }
    return false;
}

TContentNode* TContentNode::Child(int index) const {
    return index >= 0 && index < ChildCount() ? FChildren[index].get() : nullptr;
}

TContentNode* TContentNode::LastDescendant() const {
    TContentNode* last = Child(ChildCount() - 1);
    while (last && last->ChildCount() > 0)
        last = last->FChildren.back().get();
    return last;
}

TContentNode* TContentNode::Next() const {
    TContentNode* next = Child(0);
    for (const TContentNode* node = this; !next && node->FParent; node = node->FParent)
        next = node->NextSibling();
    return next;
}

TContentNode* TContentNode::Previous() const {
    TContentNode* sibling = PreviousSibling();
    if (!sibling)
        return Parent();
    return sibling->ChildCount() > 0 ? sibling->LastDescendant() : sibling;
}

void TContentNode::Renumber(int from, int to) {
    for (int index = from; index < to; ++index) {
        FChildren[index]->FParent = this;
        FChildren[index]->FIndex = index;
    }
}
