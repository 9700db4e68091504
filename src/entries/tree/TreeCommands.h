#pragma once

#include "entries/tree/EntryTreeView.h"
#include "menu/model/NodeCreation.h"

class TEntryEditor;

/// The commands that add, delete, arrange and select the nodes of the content tree.
class TTreeCommands : public QObject {
    Q_OBJECT

public:
    TTreeCommands(TEditorContext& context, TEntryTreeView& view, TEntryEditor& editor);

    /// Adds one node and focuses it. One without values gets its caption as title, and with `editNode` the author
    /// can type another at once.
    TContentNode* NewNode(TNewNode node, bool editNode);

private:
    void AddEditingActions();
    void AddNavigationActions();
    void AddWholeTreeActions();
    void UpdateProjectActions() const;
    void UpdateTreeActions() const;

    void AddAtFocus(TNodeType type, TAttachMode mode);
    void AddDroppedFile(const QString& path, TTreePlace place);
    void DeleteSelection();
    void MoveSelection(bool up);
    void EditScripts();
    void GoTo(const TContentNode* node);
    void Step(TContentNode* (TContentNode::*neighbour)() const);
    void ExpandAll(bool expanded);
    void Sort(Qt::SortOrder order);
    void SelectAll(TNodeType type);

    TEditorContext& FContext;
    TEntryTreeView& FView;
    TEntryEditor& FEditor;
};
