#include "entries/editor/EntryEditor.h"

#include "entries/editor/ImagePreview.h"
#include "entries/fields/FieldValues.h"
#include "entries/tree/EntryTreeView.h"
#include "foundation/widgets/Controls.h"
#include "project/Defaults.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/ui/MessageDlg.h"

#include <QBoxLayout>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr QMargins Margins(8, 4, 0, 4);
constexpr int NoticeMargin = 4;

QLabel* CreateNotice() {
    auto* notice = new QLabel;
    notice->setObjectName("lMultiSel");
    notice->setFrameShape(QFrame::StyledPanel);
    notice->setMargin(NoticeMargin);
    notice->setAutoFillBackground(true);
    notice->setBackgroundRole(QPalette::ToolTipBase);
    notice->setForegroundRole(QPalette::ToolTipText);
    notice->hide();
    return notice;
}

/// The tree-icon field counts from 1.
int ImageIndexOf(const QString& value, int fallbackNumber) {
    return std::max(StrToIntDef(value, fallbackNumber), 0) - 1;
}

bool IsModified(const TNodeEditField& field) {
    return field.Control && field.Control->Modified;
}

} // namespace

TEntryEditor::TEntryEditor(TEditorContext& context, TEntryTreeView& view, TImagePreview& preview)
    : FContext(context), FView(view), FPreview(preview), FMultiSel(CreateNotice()), FBox(new TInputBox),
      FFactory(context, *FBox->widget(), preview) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Margins);
    column->addWidget(FMultiSel);
    column->addWidget(FBox, 1);
    AddActions();

    const TProject& project = context.Project;
    connect(&project, &TProject::OnLoaded, this, &TEntryEditor::CreateEntryInputs);
    connect(&project, &TProject::OnFieldsChanged, this, &TEntryEditor::CreateEntryInputs);
    connect(&project, &TProject::OnBeforeSave, this, &TEntryEditor::Post);
    connect(&project, &TProject::OnClosing, this, &TEntryEditor::ClearInputs);
    connect(&project.Tree, &TContentTree::modelAboutToBeReset, this, &TEntryEditor::ForgetNodes);
    connect(&view, &TEntryTreeView::OnChange, this, &TEntryEditor::FollowSelection);
    connect(&view, &TEntryTreeView::OnEdited, this, &TEntryEditor::NodeRenamed);
    connect(&FFactory, &TInputFactory::OnColorChanged, this, [this] { SetPending(true); });
    connect(&FFactory, &TInputFactory::OnEditTreeIcons, this, &TEntryEditor::OnEditTreeIcons);
}

void TEntryEditor::AddActions() {
    TActionList& actions = FContext.Actions;
    FPost = actions.Add({"acPost", "Änderungen übernehmen", [this] { Post(); }, "dialog-ok-apply"});
    actions.Add({"acCancel", "Änderungen verwerfen", [this] { Cancel(); }, "dialog-cancel"});
    FAutoPost = actions.Add({.Name = "acAutoPost", .Caption = "Automatisch übernehmen", .Checkable = true});
    FAutoPost->setChecked(true);
    SetPending(false);
}

void TEntryEditor::CreateEntryInputs() {
    ClearInputs();
    TJixFieldList& fields = FContext.Project.Fields;
    AdjustNodeValues(fields, FContext.Project.Tree); // A file may hold fewer values than fields, or wrong indexes.
    QList<TNodeEditField> inputs;
    // The order in which they are made is their tab order.
    for (const bool memos : {false, true}) {
        for (int i = 0; i < fields.Count(); ++i) {
            if ((fields.GetItem(i)->FieldType == cftMemo) == memos)
                inputs += BindFieldInput(*fields.GetItem(i), i);
        }
    }
    FBox->SetFields(inputs);
    LoadInputs();
    FollowSelection();
}

TNodeEditField TEntryEditor::BindFieldInput(TJixField& field, int position) {
    TEditExtMain* input = FFactory.CreateInput(field, position);
    field.Ctrl = input->objectName();
    connect(input, &TEditExtMain::OnChange, this, [this, input] { InputChanged(input); });

    const TNodeEditField bound = {input, field.DataIdx, field.FieldType == cftMemo};
    if (field.Name == TitleFieldName && qobject_cast<TEditExtStr*>(input))
        FTitle = bound;
    if (field.FieldType == cftTreeIcon && !FTreeIcon.Control)
        FTreeIcon = bound;
    if (field.FieldType == cftImage && !FFirstImage.Control)
        FFirstImage = bound;
    return bound;
}

void TEntryEditor::ClearInputs() {
    FView.CancelEditNode();
    FTitle = FTreeIcon = FFirstImage = {};
    FBox->Clear();
    ForgetNodes();
}

TEditExtMain* TEntryEditor::GetEditFieldByIndex(int fieldIndex) const {
    const TJixFieldList& fields = FContext.Project.Fields;
    if (!IsListIndex(fieldIndex, fields.Count()))
        return nullptr;
    return FBox->Fields().value(FBox->IndexOfControl(fields.GetItem(fieldIndex)->Ctrl)).Control;
}

void TEntryEditor::ActivateField(int fieldIndex) {
    TEditExtMain* input = GetEditFieldByIndex(fieldIndex);
    if (!input)
        return;
    window()->raise();
    window()->activateWindow();
    ActivateControl(input);
    FBox->ensureWidgetVisible(input);
}

void TEntryEditor::FollowSelection() {
    TNodeList nodes = FView.HasNodeSelection() ? FView.SelectedNodes() : TNodeList();
    const TContentNode* shown = FView.FocusedNode() && !nodes.isEmpty() ? FView.FocusedNode() : nodes.value(0);
    std::ranges::sort(nodes);
    if (shown == FShown && nodes == FNodes)
        return;

    AutoPostOrDiscard();
    const bool upToDate = shown == FShown && std::ranges::none_of(FBox->Fields(), IsModified);
    FNodes = nodes;
    FShown = shown;
    if (!upToDate)
        LoadInputs();
    FMultiSel->setText(Format("Die Änderungen wirken sich auf %d Einträge/Kategorien aus.", FNodes.size()));
    FMultiSel->setVisible(FNodes.size() > 1);
}

void TEntryEditor::ForgetNodes() {
    FNodes.clear();
    FShown = nullptr;
    FMultiSel->hide();
    LoadInputs();
}

void TEntryEditor::AutoPostOrDiscard() {
    if (!IsEditPending())
        return;
    if (FAutoPost->isChecked())
        WriteModifiedInputs();
    if (IsModified(FTitle))
        RestoreCaptions();
    if (IsModified(FTreeIcon))
        RestoreIcons();
    SetPending(false);
}

void TEntryEditor::LoadInputs() {
    const QScopedValueRollback loading(FLoading, true);
    for (const TNodeEditField& field : FBox->Fields()) {
        field.Control->SetEnabled(FShown != nullptr);
        if (FShown)
            SetInputValue(*field.Control, FShown->Data.FieldsData.value(field.DataIdx));
        field.Control->Modified = false;
    }
    if (FShown && FTitle.Control)
        FTitle.Control->SetCaption(FShown->IsCategory() ? "Titel (der Kategorie)" : "Titel (des Eintrags)");
    if (FShown && FFirstImage.Control)
        FPreview.ShowImagePreview(InputValue(*FFirstImage.Control), FFirstImage.Control->Caption());
    else
        FPreview.ShowImagePreview({}, {});
    SetPending(false);
}

void TEntryEditor::InputChanged(const TEditExtMain* input) {
    if (FLoading)
        return;
    if (input == FTitle.Control)
        ChangeNodes([title = InputValue(*input)](TNodeData& data) { data.Caption = title; });
    else if (input == FTreeIcon.Control)
        ChangeNodes([index = ImageIndexOf(InputValue(*input), 1)](TNodeData& data) { data.ImageIndex = index; });
    SetPending(true);
}

void TEntryEditor::NodeRenamed(TContentNode* node) {
    if (node == FShown && FNodes == TNodeList{node}) {
        if (TEditExtStr* title = TitleInput()) {
            title->SetValue(node->Data.Caption);
            title->Modified = true;
        }
        return SetPending(true);
    }
    // The selection moved on before the view ended the edit.
    if (FTitle.Control)
        node->Data.FieldsData[FTitle.DataIdx] = node->Data.Caption;
    if (node == FShown && FTitle.Control)
        TitleInput()->SetValue(node->Data.Caption);
    FContext.Project.SetNotSaved();
}

void TEntryEditor::SetPending(bool pending) {
    FContext.Actions.SetEnabled({"acPost", "acCancel"}, pending);
    if (pending)
        FContext.Project.SetNotSaved();
}

void TEntryEditor::Post() {
    FView.EndEditNode();
    WriteModifiedInputs();
    SetPending(false);
}

void TEntryEditor::WriteModifiedInputs() {
    for (const TNodeEditField& field : FBox->Fields()) {
        if (!std::exchange(field.Control->Modified, false))
            continue;
        const QString value = InputValue(*field.Control);
        for (TContentNode* node : std::as_const(FNodes))
            node->Data.FieldsData[field.DataIdx] = value;
    }
}

bool TEntryEditor::FinishEdit() {
    FView.EndEditNode();
    if (IsEditPending() && FAutoPost->isChecked())
        Post();
    else if (IsEditPending())
        Cancel();
    return !IsEditPending();
}

void TEntryEditor::Cancel() {
    if (FShown && Confirm(DiscardQuestion()))
        ReloadEntryInputs();
}

QString TEntryEditor::DiscardQuestion() const {
    const TContentNode* focused = FView.FocusedNode();
    const int count = FView.SelectedCount() + (focused && !FView.IsSelected(focused) ? 1 : 0);
    if (!focused || count > 1)
        return Format("Alle Änderungen an %d Einträgen/Kategorien verwerfen?", count);
    return Format(focused->IsCategory() ? "Alle Änderungen an der Kategorie \"%s\" verwerfen?"
                                        : "Alle Änderungen am Eintrag \"%s\" verwerfen?",
                  focused->Data.Caption);
}

void TEntryEditor::ReloadEntryInputs() {
    FView.CancelEditNode();
    LoadInputs();
    RestoreCaptions();
    RestoreIcons();
}

void TEntryEditor::RestoreCaptions() {
    if (FTitle.Control)
        ChangeNodes([this](TNodeData& data) { data.Caption = data.FieldsData.value(FTitle.DataIdx); });
}

void TEntryEditor::RestoreIcons() {
    if (FTreeIcon.Control)
        ChangeNodes(
            [this](TNodeData& data) { data.ImageIndex = ImageIndexOf(data.FieldsData.value(FTreeIcon.DataIdx), 0); });
}

/// One repaint serves all: a notice for each node would make the view search its rows as many times.
void TEntryEditor::ChangeNodes(const std::function<void(TNodeData&)>& change) {
    for (TContentNode* node : std::as_const(FNodes))
        change(node->Data);
    FView.viewport()->update();
}
