#include "entries/tree/TreeCommands.h"

#include "entries/editor/EntryEditor.h"
#include "entries/tree/NodeActionsDlg.h"
#include "menu/controls/TreeSelection.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

namespace {

QString DeleteQuestion(const TNodeList& nodes) {
    if (nodes.size() > 1)
        return Format("%d Einträge/Kategorien löschen?", nodes.size());
    return Format(nodes.first()->IsCategory() ? "Ausgewählte Kategorie \"%s\" mitsamt Inhalt löschen?"
                                              : "Ausgewählten Eintrag \"%s\" löschen?",
                  nodes.first()->Data.Caption);
}

} // namespace

TTreeCommands::TTreeCommands(TEditorContext& context, TEntryTreeView& view, TEntryEditor& editor)
    : FContext(context), FView(view), FEditor(editor) {
    AddEditingActions();
    AddNavigationActions();
    AddWholeTreeActions();

    // In an input these keys delete text.
    QAction* remove = context.Actions["acDel"];
    remove->setShortcuts({Qt::CTRL | Qt::Key_Delete, Qt::Key_Delete});
    remove->setShortcutContext(Qt::WidgetShortcut);
    view.addAction(remove);

    connect(&view, &TEntryTreeView::OnChange, this, &TTreeCommands::UpdateTreeActions);
    connect(&view, &TEntryTreeView::OnFileDropped, this, &TTreeCommands::AddDroppedFile);
    connect(&context.Project, &TProject::OnLoaded, this, &TTreeCommands::UpdateProjectActions);
    connect(&context.Project, &TProject::OnClosed, this, &TTreeCommands::UpdateProjectActions);
    UpdateProjectActions();
}

void TTreeCommands::AddEditingActions() {
    FContext.Actions.AddAll({
        {"acKatNew", "Neue Kategorie", [this] { AddAtFocus(ntCategory, amInsertAfter); }, "folder-new"},
        {"acKatSubNew", "Neue Unterkategorie", [this] { AddAtFocus(ntCategory, amAddChildLast); }, "tab-new"},
        {"acEntryNew", "Neuer Eintrag", [this] { AddAtFocus(ntEntry, amInsertAfter); }, "list-add"},
        {"acEntrySubNew", "Neuer Eintrag in Kategorie", [this] { AddAtFocus(ntEntry, amAddChildLast); },
         "format-indent-more"},
        {"acRenameKat", "Umbenennen", [this] { FView.EditNode(FView.FocusedNode()); }, "edit-rename", "F2",
         "Eintrag umbenennen"},
        {"acDel", "Löschen...", [this] { DeleteSelection(); }, "edit-delete"},
        {"acEntryUp", "Nach oben verschieben", [this] { MoveSelection(true); }, "go-up", nullptr,
         "Eintrag nach oben verschieben"},
        {"acEntryDown", "Nach unten verschieben", [this] { MoveSelection(false); }, "go-down", nullptr,
         "Eintrag nach unten verschieben"},
        {"acEntryProperties", "Eigenschaften...", [this] { EditScripts(); }, "document-properties", "Ctrl+Return",
         "Eigenschaften der ausgewählten Einträge/Kategorien..."},
    });
}

void TTreeCommands::AddNavigationActions() {
    FContext.Actions.AddAll({
        {"acFirst", "Erster", [this] { GoTo(FView.Tree().First()); }, "go-first", "Ctrl+F11", "Erster Eintrag"},
        {"acPrev", "Vorheriger", [this] { Step(&TContentNode::Previous); }, "go-previous", "F11", "Vorheriger Eintrag"},
        {"acNext", "Nächster", [this] { Step(&TContentNode::Next); }, "go-next", "F12", "Nächster Eintrag"},
        {"acLast", "Letzter", [this] { GoTo(FView.Tree().Last()); }, "go-last", "Ctrl+F12", "Letzter Eintrag"},
    });
}

void TTreeCommands::AddWholeTreeActions() {
    FContext.Actions.AddAll({
        {"acTreeExpand", "Baum aufklappen", [this] { ExpandAll(true); }, "expand-all"},
        {"acTreeCollapse", "Baum zuklappen", [this] { ExpandAll(false); }, "collapse-all"},
        {"acSortTreeUp", "Aufsteigend sortieren", [this] { Sort(Qt::AscendingOrder); }, "view-sort-ascending", nullptr,
         "Aufsteigend sortieren (A->Z)"},
        {"acSortTreeDown", "Absteigend sortieren", [this] { Sort(Qt::DescendingOrder); }, "view-sort-descending",
         nullptr, "Absteigend sortieren (Z->A)"},
        {"acSelCats", "Alle Kategorien auswählen", [this] { SelectAll(ntCategory); }},
        {"acSelEntries", "Alle Einträge auswählen", [this] { SelectAll(ntEntry); }},
    });
}

void TTreeCommands::UpdateProjectActions() const {
    FContext.Actions.SetEnabled({"acKatNew", "acEntryNew", "acTreeExpand", "acTreeCollapse", "acSortTreeUp",
                                 "acSortTreeDown", "acSelCats", "acSelEntries"},
                                FContext.Project.IsOpen());
    UpdateTreeActions();
}

void TTreeCommands::UpdateTreeActions() const {
    const TActionList& actions = FContext.Actions;
    const TContentNode* focused = FView.FocusedNode();
    const bool hasNodes = FView.Tree().First() != nullptr;
    const bool hasPrevious = focused && focused->Previous();
    const bool hasNext = focused && focused->Next();
    const int selected = FView.SelectedCount();

    actions.SetEnabled({"acDel", "acEntryProperties"}, selected > 0);
    actions.SetEnabled({"acKatSubNew", "acEntrySubNew"}, focused && focused->IsCategory());
    actions["acRenameKat"]->setEnabled(selected == 1 && FView.IsSelected(focused));
    actions["acEntryUp"]->setEnabled(focused && CanMoveSelectionUp(FView));
    actions["acEntryDown"]->setEnabled(focused && CanMoveSelectionDown(FView));
    actions["acFirst"]->setEnabled(focused ? hasPrevious : hasNodes);
    actions["acPrev"]->setEnabled(hasPrevious);
    actions["acNext"]->setEnabled(hasNext);
    actions["acLast"]->setEnabled(focused ? hasNext : hasNodes);
}

TContentNode* TTreeCommands::NewNode(TNewNode node, bool editNode) {
    const bool blank = node.Values.isEmpty();
    // Moving the focus there posts or drops the pending edit.
    TContentNode* added = AddContentNode(FView, FContext.Project.Schema(), std::move(node), FEditor.TitleInput());
    FView.FocusNode(added);
    if (blank)
        FEditor.Post();
    if (blank && editNode && FView.isVisible())
        FView.EditNode(added);
    FContext.Project.SetNotSaved();
    return added;
}

void TTreeCommands::AddAtFocus(TNodeType type, TAttachMode mode) {
    NewNode({.Type = type, .Target = FView.FocusedNode(), .Mode = mode}, true);
}

void TTreeCommands::AddDroppedFile(const QString& path, TTreePlace place) {
    const bool intoTarget = place.Target && place.Target->IsCategory();
    NewNode({.Caption = path, .Target = place.Target, .Mode = intoTarget ? amAddChildLast : place.Mode}, false);
}

void TTreeCommands::DeleteSelection() {
    FView.EndEditNode();
    const TNodeList nodes = FView.SelectedNodes();
    if (nodes.isEmpty() || !Confirm(DeleteQuestion(nodes)))
        return;
    const TContentNode& from = FView.IsSelected(FView.FocusedNode()) ? *FView.FocusedNode() : *nodes.first();
    const TContentNode* successor = NodeAfterSelection(FView, from);
    if (!successor)
        successor = PrevUnselectedNode(FView, from);

    // Letting go first spares the view from following each of the nodes out of the tree.
    FView.FocusNode(nullptr);
    FView.Tree().Delete(nodes);
    FView.FocusNode(successor);
    FContext.Project.SetNotSaved();
}

void TTreeCommands::MoveSelection(bool up) {
    const TWaitCursor hourglass;
    if (!(up ? MoveSelectionUp(FView) : MoveSelectionDown(FView)))
        return;
    FView.scrollTo(FView.currentIndex());
    FContext.Project.SetNotSaved();
}

void TTreeCommands::EditScripts() {
    FView.EndEditNode();
    TContentNode* focused = FView.FocusedNode();
    if (!focused)
        return;
    const TNodeList nodes = FView.SelectedCount() > 1 ? FView.SelectedNodes() : TNodeList{focused};
    TNodeActionsDlg dialog(focused->Data.Script, int(nodes.size()), FView.window());
    dialog.setWindowTitle(nodes.size() > 1 ? Format("Eigenschaften für %d Einträge/Kategorien", nodes.size())
                                           : Format("Eigenschaften von \"%s\"", focused->Data.Caption));
    if (dialog.exec() != QDialog::Accepted || !dialog.DataChanged())
        return;
    const TStringTable script = dialog.Script();
    for (TContentNode* node : nodes)
        node->Data.Script = script;
    FContext.Project.SetNotSaved();
}

void TTreeCommands::GoTo(const TContentNode* node) {
    if (!node)
        return;
    FView.EndEditNode();
    FView.FocusNode(node);
}

void TTreeCommands::Step(TContentNode* (TContentNode::*neighbour)() const) {
    if (const TContentNode* focused = FView.FocusedNode())
        GoTo((focused->*neighbour)());
}

void TTreeCommands::ExpandAll(bool expanded) {
    FView.EndEditNode();
    FView.Tree().SetAllExpanded(expanded);
    FContext.Project.SetNotSaved();
}

void TTreeCommands::Sort(Qt::SortOrder order) {
    const TWaitCursor hourglass;
    FView.EndEditNode();
    FView.Tree().SortByCaption(order);
    FContext.Project.SetNotSaved();
}

void TTreeCommands::SelectAll(TNodeType type) {
    FView.EndEditNode();
    FView.SelectWhere([type](const TContentNode& node) { return node.Data.NodeType == type; });
}
