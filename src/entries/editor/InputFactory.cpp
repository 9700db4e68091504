#include "entries/editor/InputFactory.h"

#include "components/lists/PopupDlg.h"
#include "entries/DroppedFile.h"
#include "entries/editor/ImagePreview.h"
#include "entries/editor/MemoMenu.h"
#include "foundation/files/Execute.h"
#include "foundation/files/PathText.h"
#include "foundation/widgets/ItemDelegates.h"
#include "foundation/widgets/KeyFilters.h"
#include "menu/model/RichTextLinks.h"
#include "project/EditorContext.h"
#include "project/TextEditor.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/Icons.h"

#include <QEvent>

namespace {

constexpr char AutoSpellCheckKey[] = "AutoSpellCheck";
constexpr int TreeIconRows = 15;

/// A picker button of an input.
struct TPicker {
    QString Hint;
    const char* Icon;
    TRequestValue Handler;
};

void SetPickers(TEditExtMain& input, const TPicker& first, const std::optional<TPicker>& second = {}) {
    input.SetRequestField(second ? rfTwo : rfOne);
    input.OnRequest1Value = first.Handler;
    input.SetHintRequ1(first.Hint);
    if (second) {
        input.OnRequest2Value = second->Handler;
        input.SetHintRequ2(second->Hint);
        input.btnRequ2()->setIcon(Icon(second->Icon));
    }
    input.btnRequ1()->setIcon(Icon(first.Icon));
}

/// The handler of a picker that gives a new value, or none to leave the input as it is.
TRequestValue Choosing(std::function<std::optional<QString>(const QString& current)> choose) {
    return [choose = std::move(choose)](QString& value, bool& accept) {
        const std::optional<QString> chosen = choose(value);
        accept = chosen.has_value();
        value = chosen.value_or(value);
    };
}

QStringList IconNumbers(const TImageList& icons) {
    QStringList numbers;
    for (int number = 1; number <= icons.Count(); ++number)
        numbers += QString::number(number);
    return numbers;
}

} // namespace

TInputFactory::TInputFactory(TEditorContext& context, QWidget& box, TImagePreview& preview)
    : FContext(context), FBox(box), FPreview(preview),
      FAutoSpellCheck(context.Actions.Add({.Name = "acAutoSpellCheck",
                                           .Caption = "Rechtschreibung automatisch prüfen",
                                           .OnExecute = [this] { SwitchLiveSpelling(); },
                                           .Icon = "tools-check-spelling",
                                           .Checkable = true})) {
    FAutoSpellCheck->setChecked(TQivIni(context.IniName()).ReadBool({}, AutoSpellCheckKey, true));
    context.Actions.Add({"acMemoTextEdit", "Texteditor...", [this] { EditFocusedMemo(); }, "document-edit"});
}

TEditExtMain* TInputFactory::CreateInput(const TJixField& field, int position) {
    TEditExtMain* input = nullptr;
    QString prefix;
    if (field.FieldType == cftMemo) {
        input = CreateMemo(field);
        prefix = "mJixEntry";
    } else if (field.FieldType == cftDropDown || field.FieldType == cftLogic || field.FieldType == cftTreeIcon) {
        input = CreateList(field);
        prefix = "cbJixEntry";
    } else {
        input = CreateLine(field.FieldType);
        prefix = "eJixEntry";
    }
    input->setObjectName(prefix + QString::number(position));
    input->setStatusTip(field.Help);
    input->SetCaption(field.Caption);
    input->SetButtonSpace(1);
    input->ClearIfDisabled = true;
    return input;
}

TEditExtStr* TInputFactory::CreateLine(TJixFieldType type) {
    auto* input = new TEditExtStr(&FBox);
    AcceptDroppedPaths(*input, type == cftImage);
    if (type != cftText)
        InstallKeyFilter(input->eValue(), FilterPathKey);

    const TPicker open = {"Öffnen/Ausführen", "system-run", [this](QString& value, bool& accept) {
                              OpenDocument(CombinePath(FContext.Project.Folder.ProjectRoot(), value));
                              accept = false;
                          }};
    const TRequestValue file = Choosing([this](const QString& current) { return ChooseFile(current); });
    const TRequestValue folder = Choosing([this, input](const QString&) { return ChooseFileOrFolder(*input); });
    if (type == cftFile)
        SetPickers(*input, {"Datei auswählen", "document-open", file}, open);
    else if (type == cftFileOrFolder)
        SetPickers(*input, {"Ordner auswählen", "document-open-folder", folder}, open);
    else if (type == cftImage)
        SetUpPictureInput(*input);
    return input;
}

void TInputFactory::AcceptDroppedPaths(TEditExtStr& input, bool isPicture) {
    const TProjectFolder& folder = FContext.Project.Folder;
    input.OnDragOver = [&folder](const QMimeData& data) { return DroppedProjectFile(data, folder).has_value(); };
    connect(&input, &TEditExtMain::OnDragDrop, this, [this, &input, &folder, isPicture](const QMimeData& data) {
        input.SetValue(folder.GetRelativPath(*DroppedProjectFile(data, folder)));
        input.Modified = true;
        emit input.OnChange();
        if (isPicture)
            FPreview.ShowImagePreview(input.Value(), input.Caption());
    });
}

void TInputFactory::SetUpPictureInput(TEditExtStr& input) {
    const auto choose = [this, &input](const QString& current) {
        const std::optional<QString> chosen = FContext.ChooseProjectPicture(current);
        if (chosen)
            FPreview.ShowImagePreview(*chosen, input.Caption());
        return chosen;
    };
    SetPickers(input, {"Bilddatei auswählen", "insert-image", Choosing(choose)});
    input.eValue().installEventFilter(this);
}

bool TInputFactory::eventFilter(QObject* watched, QEvent* event) {
    const bool focusMoves = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (const auto* input = focusMoves ? qobject_cast<TEditExtStr*>(watched->parent()) : nullptr)
        FPreview.ShowImagePreview(input->Value(), input->Caption());
    return false;
}

TEditExtList* TInputFactory::CreateList(const TJixField& field) {
    auto* input = new TEditExtList(&FBox);
    if (field.FieldType == cftTreeIcon) {
        SetUpTreeIconInput(*input);
    } else if (field.FieldType == cftLogic) {
        input->SetStyle(TEditExtList::csDropDownList);
        input->SetItems({"Ja", "Nein"});
    } else {
        input->SetItems(field.Values);
    }
    return input;
}

void TInputFactory::SetUpTreeIconInput(TEditExtList& input) {
    const TImageList& icons = FContext.Project.TreeIcons;
    input.SetStyle(TEditExtList::csOwnerDrawFixed);
    input.SetDropDownCount(TreeIconRows);
    input.SetItems(IconNumbers(icons));
    input.OnDrawItem = [&icons](QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
        DrawImageListItem(painter, option, index, {.Images = &icons, .Center = true});
    };
    connect(&FContext.Project, &TProject::OnTreeIconsChanged, &input,
            [&input, &icons] { input.SetItems(IconNumbers(icons)); });

    // Accepting would count as a choice, and give every selected node the icon that happens to be shown.
    SetPickers(input, {"Icons bearbeiten", "document-edit", [this](QString&, bool& accept) {
                           emit OnEditTreeIcons();
                           accept = false;
                       }});
}

TEditExtMemo* TInputFactory::CreateMemo(const TJixField& field) {
    if (!FPopMemo) {
        FSpellChecker = TSpellChecker::Shared(FContext.Paths.DictDir());
        FPopMemo = new TMemoMenu(FContext.Actions, *FSpellChecker, &FBox);
    }
    auto* memo = new TEditExtMemo(&FBox);
    SetPickers(*memo, {"Texteditor aufrufen", "document-edit",
                       [this, memo](QString&, bool& accept) { accept = RequestText(*memo); }});
    memo->SetScrollVVisible(true);
    memo->SetUseXPThemes(true);
    memo->SetEditPopupMenu(FPopMemo);
    memo->BackColorFromQIVRVF = false;
    memo->SetBackColor(field.Color);
    memo->SetRequestColor(true);
    memo->SetSpellChecker(FSpellChecker.get());
    memo->SetLiveSpelling(FAutoSpellCheck->isChecked());

    const TProjectFolder& folder = FContext.Project.Folder;
    memo->OnDragOver = [&folder](const QMimeData& data) {
        const std::optional<QString> file = DroppedProjectFile(data, folder);
        return file && FileExists(*file);
    };
    connect(memo, &TEditExtMain::OnDragDrop, this,
            [memo, &folder](const QMimeData& data) { memo->LoadFile(*DroppedProjectFile(data, folder)); });
    connect(memo, &TEditExtMemo::OnJump, this, [memo](const QString& target) { GoToLink(memo->Editor(), target); });
    connect(memo, &TEditExtMemo::OnRequestBackColor, this, [this, memo] { RequestBackColor(*memo); });
    return memo;
}

std::optional<QString> TInputFactory::ChooseFile(const QString& current) const {
    return FContext.ChooseProjectFile("Alle Dateien|*", current);
}

std::optional<QString> TInputFactory::ChooseFileOrFolder(const TEditExtStr& input) const {
    TPopupDlg kinds({"Datei auswählen...", "Ordner auswählen..."}, FBox.window());
    const int kind = kinds.PopUpCenterRightBottom(*input.btnRequ1());
    if (kind < 0)
        return std::nullopt;
    if (kind == 0)
        return ChooseFile(input.Value());

    TFolderDialog dialog(FBox.window());
    dialog.Title = "Bitte wählen Sie einen Ordner aus";
    dialog.FileName = FContext.Project.Folder.ProjectRoot();
    if (!dialog.Execute())
        return std::nullopt;
    return FContext.Project.Folder.GetRelativPath(IncludeTrailingPathDelimiter(dialog.FileName));
}

bool TInputFactory::RequestText(TEditExtMemo& memo) const {
    QString text = memo.Text();
    if (ReturningTextEditor(FContext, FBox.window()).Execute(&text, nullptr, {}, memo.BackColor(), memo.Caption()) !=
        mrOk)
        return false;
    memo.SetText(text);
    return true;
}

void TInputFactory::RequestBackColor(TEditExtMemo& memo) {
    FContext.ColorDlg.Color = memo.BackColor();
    if (!FContext.ColorDlg.Execute())
        return;
    const TJixFieldList& fields = FContext.Project.Fields;
    fields.GetItem(fields.IndexOfCtrl(memo.objectName()))->Color = FContext.ColorDlg.Color;
    memo.SetBackColor(FContext.ColorDlg.Color);
    emit OnColorChanged();
}

void TInputFactory::EditFocusedMemo() const {
    const QWidget* focused = FBox.window()->focusWidget();
    if (auto* memo = focused ? qobject_cast<TEditExtMemo*>(focused->parentWidget()) : nullptr)
        memo->Request1Value();
}

void TInputFactory::SwitchLiveSpelling() const {
    for (TEditExtMemo* memo : FBox.findChildren<TEditExtMemo*>())
        memo->SetLiveSpelling(FAutoSpellCheck->isChecked());
    TQivIni(FContext.IniName()).WriteBool({}, AutoSpellCheckKey, FAutoSpellCheck->isChecked());
}

QString InputValue(const TEditExtMain& input) {
    if (const auto* memo = qobject_cast<const TEditExtMemo*>(&input))
        return memo->QIVRVF();
    if (const auto* list = qobject_cast<const TEditExtList*>(&input))
        return list->Value();
    return static_cast<const TEditExtStr&>(input).Value();
}

void SetInputValue(TEditExtMain& input, const QString& value) {
    if (auto* memo = qobject_cast<TEditExtMemo*>(&input))
        memo->SetQIVRVF(value);
    else if (auto* list = qobject_cast<TEditExtList*>(&input))
        list->SetValue(value);
    else
        static_cast<TEditExtStr&>(input).SetValue(value);
}
