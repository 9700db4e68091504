#include "player/pages/TreeSearch.h"

#include "foundation/settings/QivIni.h"
#include "menu/controls/JixTree.h"
#include "menu/model/ContentTreeView.h"
#include "player/OpenMenu.h"
#include "player/pages/FieldValues.h"
#include "player/util/SearchTerms.h"
#include "toolkit/ui/WaitCursor.h"

TTreeSearch::TTreeSearch(const TOpenMenu& menu, TFieldValues& fields) : FMenu(menu), FFields(fields) {
    FDialog.OnSearch = [this](const QString& text, const QString&, TSearchPart part) {
        return Search(text, part == ssFromFirst ? nullptr : FMenu.FocusedNode());
    };
}

TTreeSearch::~TTreeSearch() {
    if (FSection.isEmpty())
        return;
    TQivIni settings(FMenu.IniName());
    FDialog.SaveToIni(settings, FSection);
}

void TTreeSearch::Start() {
    FMenu.Tree->OnSearchCompare = [this](const TContentNode& node, const QString& text) { return Matches(node, text); };
}

void TTreeSearch::ShowDialog() {
    if (FSection.isEmpty()) {
        FSection = FMenu.Project.ProjectID + "\\SearchDlg";
        FDialog.LoadFromIni(TQivIni(FMenu.IniName()), FSection);
    }
    FDialog.Execute();
}

bool TTreeSearch::SearchNext(const QString& text) const {
    return Search(text, FMenu.FocusedNode()).Found;
}

TSearchResult TTreeSearch::Search(const QString& text, const TContentNode* startNode) const {
    const TWaitCursor hourglass;
    TSearchResult result;
    if (const TContentNode* hit = FMenu.Tree->SearchText(text, startNode, result.EndReached)) {
        FMenu.Tree->View().FocusNode(hit);
        result.Found = true;
    }
    return result;
}

bool TTreeSearch::Matches(const TContentNode& node, const QString& text) {
    if (text != FSearchText) {
        FSearchText = text;
        FTerms = SplitSearchTerms(text);
    }
    // Reading a value replaces the tags in it, so that takes the node as the tree itself hands it out.
    TContentNode& entry = *TContentTree::NodeAt(FMenu.Tree->Tree().IndexOf(&node));
    return std::ranges::any_of(FMenu.Project.Fields, [&](const auto& field) {
        const std::optional<QString> value = FFields.GetFieldValue(*field, entry);
        return value && ContainsAllSearchTerms(*value, FTerms);
    });
}
