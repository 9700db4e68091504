#pragma once

#include "menu/model/NodeCreation.h"

#include <optional>

class TProject;

/// Adds the nodes of one import in a single update of the tree. When it ends, by a failure too, a project that got
/// nodes is marked unsaved, and the view, if there is one, goes to the last of them.
class TNodeBatch {
public:
    explicit TNodeBatch(TProject& project, TContentTreeView* view = nullptr);
    ~TNodeBatch();
    Q_DISABLE_COPY_MOVE(TNodeBatch)

    TProject& Project() const { return FProject; }
    int Count() const { return FCount; }

    /// A target that gets a child is expanded. Throws when the tree would grow too deep.
    TContentNode* Add(TNewNode node);

private:
    TProject& FProject;
    TContentTreeView* FView;
    const TNodeSchema FSchema;
    std::optional<TContentTree::TUpdate> FUpdate;
    TContentNode* FLast = nullptr;
    int FCount = 0;
};
