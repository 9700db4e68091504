#pragma once

#include "entries/editor/InputBox.h"
#include "entries/editor/InputFactory.h"
#include "menu/model/ContentTree.h"

class TEntryTreeView;

/// Shows the values of the focused node, and writes those that the author changes into all selected nodes.
/// An edit is pending until it is posted or dropped; only titles and icons show in the tree before that.
class TEntryEditor : public QWidget {
    Q_OBJECT

public:
    TEntryEditor(TEditorContext& context, TEntryTreeView& view, TImagePreview& preview);

    bool IsEditPending() const { return FPost->isEnabled(); }
    /// Ends a rename in the tree, and writes the changed inputs into their nodes.
    void Post();
    /// Posts if that is automatic, and else asks whether to discard. False when the author keeps the edit pending.
    bool FinishEdit();
    QString DiscardQuestion() const;
    /// Drops a pending edit, shows the stored values, and gives the selected nodes their stored titles and icons.
    void ReloadEntryInputs();

    /// Null when the project has no such field.
    TEditExtStr* TitleInput() const { return static_cast<TEditExtStr*>(FTitle.Control); }
    TEditExtMain* GetEditFieldByIndex(int fieldIndex) const;
    void ActivateField(int fieldIndex);

signals:
    void OnEditTreeIcons();

private:
    void AddActions();
    void CreateEntryInputs();
    TNodeEditField BindFieldInput(TJixField& field, int position);
    void ClearInputs();

    void FollowSelection();
    void ForgetNodes();
    void AutoPostOrDiscard();
    void LoadInputs();

    void InputChanged(const TEditExtMain* input);
    void NodeRenamed(TContentNode* node);
    void SetPending(bool pending);
    void WriteModifiedInputs();
    void Cancel();
    void RestoreCaptions();
    void RestoreIcons();
    void ChangeNodes(const std::function<void(TNodeData&)>& change);

    TEditorContext& FContext;
    TEntryTreeView& FView;
    TImagePreview& FPreview;
    QLabel* FMultiSel;
    TInputBox* FBox;
    TInputFactory FFactory;
    QAction* FPost = nullptr;
    QAction* FAutoPost = nullptr;

    /// These have no control when the project has no such field.
    TNodeEditField FTitle;
    TNodeEditField FTreeIcon;
    TNodeEditField FFirstImage;

    /// The view tells of a new selection only afterwards, so the nodes that an edit belongs to are kept here.
    /// They are sorted by address, which makes two selections comparable whatever happened to their order.
    TNodeList FNodes;
    const TContentNode* FShown = nullptr;
    bool FLoading = false;
};
