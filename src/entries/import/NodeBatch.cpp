#include "entries/import/NodeBatch.h"

#include "menu/model/ContentTreeView.h"
#include "project/Project.h"
#include "toolkit/text/Format.h"
#include "toolkit/xml/XmlDocument.h"

namespace {

/// Much deeper, and the saved project would be more than its reader accepts.
constexpr int MaxLevels = TXmlDocument::MaxDepth / 4;

} // namespace

TNodeBatch::TNodeBatch(TProject& project, TContentTreeView* view)
    : FProject(project), FView(view), FSchema(project.Schema()) {
    if (view)
        view->EndEditNode();
    FUpdate.emplace(project.Tree);
}

TNodeBatch::~TNodeBatch() {
    FUpdate.reset();
    if (!FLast)
        return;
    if (FView)
        FView->FocusNode(FLast);
    FProject.SetNotSaved();
}

TContentNode* TNodeBatch::Add(TNewNode node) {
    if (node.Target && node.Mode == amAddChildLast) {
        if (node.Target->Level() + 1 >= MaxLevels)
            throw EInvalidOperation(Format("Der Inhaltsbaum kann nicht mehr als %d Ebenen haben.", MaxLevels));
        FProject.Tree.SetExpanded(*node.Target, true);
    }
    FLast = AddContentNode(FProject.Tree, FSchema, std::move(node));
    ++FCount;
    return FLast;
}
