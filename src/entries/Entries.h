#pragma once

#include "entries/editor/EntryEditor.h"
#include "entries/editor/ImagePreview.h"
#include "entries/tree/EntryTreeView.h"
#include "entries/tree/TreeCommands.h"

/// The editor's view of the entries: the content tree, the inputs beside it and the picture preview, with their
/// commands and the field definitions. The three widgets stay its own, so it has to end before their window does.
///
/// To add many nodes, use AddContentNode on the project's tree inside a TContentTree::TUpdate; counts, actions and
/// inputs follow by themselves.
class TEntries : public QObject {
    Q_OBJECT

public:
    explicit TEntries(TEditorContext& context);

    TEntryTreeView& TreeView() { return FTreeView; }
    TEntryEditor& Editor() { return FEditor; }
    QWidget* Inputs() { return &FEditor; }
    /// Its window title is the heading that suits the picture.
    QWidget* Preview() { return &FPreview; }

    TContentNode* NewNode(TNewNode node, bool editNode = false) { return FCommands.NewNode(std::move(node), editNode); }

    /// Selects the node, and gives the focus to the input of that field if there is one.
    void ShowNode(const TContentNode* node, int fieldIndex);

signals:
    /// "12 E in 3 K"; empty without a project.
    void OnCountsChanged(const QString& text);
    /// The author asks for the editor of the tree icons.
    void OnEditTreeIcons();

private:
    void FollowProject();
    void ShowTreeCounts();
    void EditFields();

    TEditorContext& FContext;
    TImagePreview FPreview;
    TEntryTreeView FTreeView;
    TEntryEditor FEditor;
    TTreeCommands FCommands;
    QString FCounts;
};
