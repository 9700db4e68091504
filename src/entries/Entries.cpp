#include "entries/Entries.h"

#include "entries/fields/FelderDlg.h"
#include "entries/fields/FieldValues.h"
#include "foundation/settings/WndStateSaver.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QScopeGuard>

namespace {

constexpr int FieldsStep = 2;
constexpr int StepOfView = -1;

} // namespace

TEntries::TEntries(TEditorContext& context)
    : FContext(context), FPreview(context), FTreeView(context), FEditor(context, FTreeView, FPreview),
      FCommands(context, FTreeView, FEditor) {
    context.Actions.Add({"acShowFelderEdit", "Felder festlegen...", [this] { EditFields(); }, "view-form"});

    connect(&context.Project, &TProject::OnLoaded, this, &TEntries::FollowProject);
    connect(&context.Project, &TProject::OnClosed, this, &TEntries::FollowProject);
    connect(&FTreeView, &TEntryTreeView::OnChange, this, &TEntries::ShowTreeCounts);
    connect(&FEditor, &TEntryEditor::OnEditTreeIcons, this, &TEntries::OnEditTreeIcons);
    FollowProject();
}

void TEntries::ShowNode(const TContentNode* node, int fieldIndex) {
    FTreeView.EndEditNode();
    FTreeView.FocusNode(node);
    FEditor.ActivateField(fieldIndex);
}

void TEntries::FollowProject() {
    FContext.Actions.SetEnabled({"acShowFelderEdit", "acAutoSpellCheck", "acMemoTextEdit"}, FContext.Project.IsOpen());
    FTreeView.FocusNode(FContext.Project.Tree.First());
    ShowTreeCounts();
}

void TEntries::ShowTreeCounts() {
    const TContentTree& tree = FContext.Project.Tree;
    const QString counts =
        FContext.Project.IsOpen() ? Format("%d E in %d K", tree.EntryCount(), tree.CategoryCount()) : QString();
    if (std::exchange(FCounts, counts) != counts)
        emit OnCountsChanged(counts);
}

void TEntries::EditFields() {
    emit FContext.OnNavigationStep(FieldsStep);
    const auto leaveStep = qScopeGuard([this] { emit FContext.OnNavigationStep(StepOfView); });
    if (!FEditor.FinishEdit()) {
        ShowInfo("Felder können nicht übernommen werden, da aktuelle(r) Eintrag/Kategorie noch bearbeitet wird!");
        return;
    }

    TProject& project = FContext.Project;
    TFelderDlg dialog(project.Fields, FEditor.window());
    (new TWndStateSaver(&dialog))->SetIniNameAndFormat(FContext.Paths);
    if (dialog.exec() != mrOk)
        return;
    TJixFieldList fields = dialog.Fields();
    AdjustNodeValues(fields, project.Tree);
    project.SetFields(fields);
    project.SetNotSaved();
}
