#include "publishing/options/OptionInputs.h"

#include "components/colors/ColorPickerButton.h"
#include "components/fields/EditExtMemo.h"
#include "components/texteditor/RVEditDlg.h"
#include "foundation/files/PathText.h"
#include "foundation/widgets/KeyFilters.h"
#include "menu/controls/EditExtStr.h"
#include "menu/controls/MultiLineButton.h"
#include "project/EditorContext.h"
#include "publishing/DialogParts.h"
#include "publishing/options/FileOptions.h"
#include "toolkit/graphics/PictureFilter.h"

#include <QSpinBox>

#include <algorithm>

TOptionInputs::TOptionInputs(TEditorContext& context) : Context(context), Stored(context.Project.Options()) {}

TProjectOptions TOptionInputs::Values() const {
    TProjectOptions options = Stored;
    for (const auto& store : FStores)
        store(options);
    return options;
}

void TOptionInputs::Apply() const {
    Context.Project.SetOptions(Values());
    for (const auto& apply : FApplies)
        apply();
    Context.Project.SetNotSaved();
}

QString TOptionInputs::FullPath(const QString& file) const {
    return file.isEmpty() ? file : CombinePath(Context.Project.Folder.ProjectRoot(), file);
}

TEditExtStr* TOptionInputs::Text(const QString& name, TMember<QString> member, const QString& caption, int maxLength) {
    TEditExtStr* field = TextField(name, caption);
    // An import may have brought a longer text, which merely opening the dialog must not cut.
    if (maxLength > 0)
        field->SetMaxLength(std::max(maxLength, int((Stored.*member).size())));
    return BindText(field, member);
}

TEditExtStr* TOptionInputs::File(TMember<QString> member) {
    const TFileOption& option = *std::ranges::find(FileOptions, member, &TFileOption::Member);
    return BindText(FileField(option.Name, option.Caption, option.Filter ? option.Filter : PictureFilter()), member);
}

TEditExtStr* TOptionInputs::BindText(TEditExtStr* field, TMember<QString> member) {
    field->SetValue(Stored.*member);
    Bind([=](TProjectOptions& options) { options.*member = field->Value(); });
    return field;
}

TEditExtStr* TOptionInputs::FileField(const QString& name, const QString& caption, const QString& filter) const {
    TEditExtStr* field = TextField(name, caption);
    InstallKeyFilter(field->eValue(), FilterPathKey);
    field->SetRequestField(rfOne);
    field->OnRequest1Value = [this, filter](QString& value, bool& accept) {
        TQivOpenDlg dialog = filter == IconFilter ? Context.OpenPicDlg : Context.OpenDlg;
        dialog.SetUserFilter(filter);
        const std::optional<QString> chosen = Context.Choose(dialog, value);
        value = chosen.value_or(value);
        accept = chosen.has_value();
    };
    return field;
}

TEditExtMemo* TOptionInputs::Memo(const QString& name, TMember<QString> member, const QString& caption) {
    auto* memo = Named(name, new TEditExtMemo);
    memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    memo->SetCaption(caption);
    memo->SetQIVRVF(Stored.*member);
    memo->SetRequestField(rfOne);
    memo->SetHintRequ1("Texteditor...");
    memo->OnRequest1Value = [this, memo](QString& /*value*/, bool& accept) {
        TRVEditDlg editor(memo);
        editor.IniName = Context.IniName();
        editor.DictDir = Context.Paths.DictDir();
        QString text = memo->Text();
        accept = editor.Execute(&text, nullptr, {}, memo->BackColor(), memo->Caption()) == mrOk;
        if (accept)
            memo->SetText(text);
    };
    Bind([=](TProjectOptions& options) { options.*member = memo->Text().isEmpty() ? QString() : memo->QIVRVF(); });
    return memo;
}

QAbstractButton* TOptionInputs::Check(const QString& name, TMember<bool> member, const QString& caption,
                                      bool checkedValue) {
    auto* box = Named(name, new QCheckBox(caption));
    box->setChecked(Stored.*member == checkedValue);
    Bind([=](TProjectOptions& options) { options.*member = box->isChecked() == checkedValue; });
    return box;
}

QSpinBox* TOptionInputs::Number(const QString& name, TMember<int> member, int min, int max) {
    auto* spin = Named(name, new QSpinBox);
    spin->setRange(min, max);
    spin->setValue(Stored.*member);
    Bind([=](TProjectOptions& options) { options.*member = spin->value(); });
    return spin;
}

QWidget* TOptionInputs::Color(const QString& name, TMember<TColor> member) {
    auto* picker = Named(name, new TColorPickerButton);
    picker->SetSelectionColor(Stored.*member);
    QObject::connect(picker, &TColorPickerButton::OnClick, picker, [&dialog = Context.ColorDlg, picker] {
        dialog.Color = picker->SelectionColor();
        if (dialog.Execute())
            picker->SetSelectionColor(dialog.Color);
    });
    Bind([=](TProjectOptions& options) { options.*member = picker->SelectionColor(); });
    return picker;
}

QAbstractButton* TOptionInputs::AddRadioButton(QButtonGroup*& group, const QString& name, const QString& caption,
                                               int id) {
    constexpr int LongestSingleLine = 70;
    auto* button = Named(name, new TMultiRadioButton(caption));
    button->SetMultiLine(caption.size() > LongestSingleLine);
    if (!group)
        group = new QButtonGroup(button);
    group->addButton(button, id);
    return button;
}

TEditExtStr* TextField(const QString& name, const QString& caption) {
    auto* field = Named(name, new TEditExtStr);
    field->SetCaption(caption);
    return field;
}
