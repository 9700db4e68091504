#include "menu/controls/JixTree.h"

#include "foundation/graphics/Drawing.h"
#include "menu/controls/JixTreeView.h"

#include <algorithm>

namespace {

constexpr QSize InitialSize(200, 100);
constexpr int MinNodeHeight = 18;
constexpr int NodePadding = 5;

} // namespace

TJixTree::TJixTree(QWidget* parent)
    : TFramedControl(parent), TJixObject(*this, jkTree), FView(new TJixTreeView(*this)) {
    resize(InitialSize);
    Wrap(FView);
    SetBorderStyle(bsSingle);
    SetColor(clWindow);
    SetFont(DefaultObjectFont());
    SetTabStop(true);
    UpdateNodeHight();
    LookChanged();
    connect(this, &TControl::OnMouseLeave, this, &TJixTree::OnMouseExit);
}

TContentTreeView& TJixTree::View() const {
    return *FView;
}

int TJixTree::DefaultNodeHeight() const {
    return std::max(FontTextHeight(Font().ToQFont()) + NodePadding, MinNodeHeight);
}

void TJixTree::UpdateNodeHight() {
    FView->SetRowHeight(DefaultNodeHeight());
}

void TJixTree::InitAfterLoad() {
    if (!IsDesigning() && FCatStartState != cssOriginal)
        Tree().SetAllExpanded(FCatStartState == cssOpened);
}

TContentNode* TJixTree::SearchText(const QString& text, const TContentNode* startNode, bool& endReached) const {
    const auto firstMatch = [&](TContentNode* node, const TContentNode* end) -> TContentNode* {
        for (; OnSearchCompare && node != end; node = node->Next())
            if (OnSearchCompare(*node, text))
                return node;
        return nullptr;
    };
    TContentNode* first = startNode ? startNode->Next() : Tree().First();
    TContentNode* match = firstMatch(first, nullptr);
    endReached = !match && startNode;
    return endReached ? firstMatch(Tree().First(), first) : match;
}

TContentNode* TJixTree::SearchText(const QString& text, const TContentNode* startNode) const {
    bool endReached = false;
    return SearchText(text, startNode, endReached);
}

void TJixTree::DesigningChanged() {
    SetOutlined(IsDesigning());
    FView->setFocusPolicy(IsDesigning() ? Qt::NoFocus : Qt::StrongFocus);
}

void TJixTree::SetPaintOption(TTreeOptions::TPaintOption option, bool on) {
    FTreeOptions.PaintOptions.setFlag(option, on);
    LookChanged();
}

void TJixTree::LookChanged() {
    FView->viewport()->update();
}
