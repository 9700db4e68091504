#pragma once

#include "menu/controls/FramedControl.h"
#include "menu/controls/JixTreeLook.h"
#include "menu/model/ContentTreeView.h"
#include "menu/objects/JixObject.h"
#include "toolkit/graphics/Picture.h"

#include <functional>

class TJixTreeView;

/// The menu object that shows a project's categories and entries. It draws, searches and reports; filling Tree() is up
/// to its user.
class TJixTree : public TFramedControl, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(bool ShowTreeLines READ ShowTreeLines WRITE SetShowTreeLines STORED false)
    Q_PROPERTY(bool ShowBackground READ ShowBackground WRITE SetShowBackground STORED false)

public:
    enum TCatStartState { cssOriginal, cssOpened, cssClosed };
    Q_ENUM(TCatStartState)

    explicit TJixTree(QWidget* parent = nullptr);

    /// Tiled behind the nodes while ShowBackground is on.
    STORED_PROPERTY(TPicture, Background, {}, LookChanged())
    STORED_PROPERTY(TTreeColors, Colors, {}, LookChanged())
    STORED_PROPERTY(TTreeOptions, TreeOptions, {}, LookChanged())

    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)
    /// The text colours of a selected node, with and without the focus in the tree.
    STORED_PROPERTY(TColor, FontColorFocusedSel, clHighlightText, LookChanged())
    STORED_PROPERTY(TColor, FontColorUnfocusedSel, clBlack, LookChanged())
    /// Whether the player lets the focus rest on a category.
    STORED_PROPERTY(bool, SelCats, true)
    STORED_PROPERTY(TCatStartState, CatStartState, cssOriginal)
    /// Set by the player: the tree's action can run for the focused node.
    STORED_PROPERTY(bool, NodeActionEnabled, false)

    /// The two paint options of TreeOptions, one by one.
    bool ShowTreeLines() const { return FTreeOptions.PaintOptions.testFlag(toShowTreeLines); }
    bool ShowBackground() const { return FTreeOptions.PaintOptions.testFlag(toShowBackground); }
    void SetShowTreeLines(bool show) { SetPaintOption(toShowTreeLines, show); }
    void SetShowBackground(bool show) { SetPaintOption(toShowBackground, show); }

    /// The nodes, and the view with their focus and selection.
    TContentTree& Tree() const { return View().Tree(); }
    TContentTreeView& View() const;

    int DefaultNodeHeight() const;
    /// Fits the rows to the font. A change of the font does it too.
    void UpdateNodeHight();

    /// Opens or closes the categories as CatStartState says, except in the designer.
    void InitAfterLoad();

    /// The first match after `startNode`, or from the top for null; collapsed nodes count too. At the end the search
    /// goes on from the top, which the first form reports.
    TContentNode* SearchText(const QString& text, const TContentNode* startNode, bool& endReached) const;
    TContentNode* SearchText(const QString& text, const TContentNode* startNode) const;

    /// Says whether a node matches a search.
    std::function<bool(const TContentNode& node, const QString& text)> OnSearchCompare;

signals:
    /// Null when no node has the focus any longer.
    void OnFocusChanged(TContentNode* node);
    /// Only for the node's text or icon.
    void OnNodeDblClick(TContentNode* node);
    /// Raised after the tree has acted on the key itself.
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void OnMouseExit();

protected:
    void FontChanged() override { UpdateNodeHight(); }
    void ColorChanged() override { LookChanged(); }
    bool InnerTakesMouse() const override { return !IsDesigning(); }
    void DesigningChanged() override;

private:
    void SetPaintOption(TTreeOptions::TPaintOption option, bool on);
    void LookChanged();

    TJixTreeView* FView;
};

using TCatStartState = TJixTree::TCatStartState;
using enum TJixTree::TCatStartState;
