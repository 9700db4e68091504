#include "publishing/Inputs.h"

#include "components/choosers/IconButton.h"
#include "foundation/files/EntryChecks.h"
#include "foundation/widgets/Controls.h"
#include "publishing/DialogParts.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"

#include <QComboBox>
#include <QFormLayout>

namespace {

void PickFolder(QLineEdit& field) {
    TFolderDialog dialog(field.window());
    dialog.FileName = field.text();
    if (dialog.Execute())
        field.setText(dialog.FileName);
}

QWidget* WithButton(QWidget* field, const std::function<void()>& pick, const QString& hint, const QString& icon) {
    QToolButton* button = CreateIconButton(field->objectName() + "Pick", hint, icon);
    QObject::connect(button, &QToolButton::clicked, button, pick);
    auto* both = new QWidget;
    both->setLayout(Row({field, button}));
    both->layout()->setContentsMargins({});
    both->setFocusProxy(field);
    return both;
}

} // namespace

QLineEdit* PasswordEdit(const QString& name) {
    auto* edit = Named(name, new QLineEdit);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidget* WithPicker(QWidget* field, const std::function<void()>& pick) {
    return WithButton(field, pick, "Auswählen...", "document-open");
}

// A folder button looks unlike a file button beside it.
QWidget* WithFolderPicker(QLineEdit* field) {
    return WithButton(
        field, [field] { PickFolder(*field); }, "Ordner auswählen", "document-open-folder");
}

QWidget* WithFolderPicker(QComboBox* field) {
    return WithButton(
        field, [field] { PickFolder(*field->lineEdit()); }, "Ordner auswählen", "document-open-folder");
}

QLayout* LabelledFields(std::initializer_list<std::pair<QString, QWidget*>> rows) {
    auto* form = new QFormLayout;
    for (const auto& [caption, field] : rows)
        form->addRow(caption + u':', field);
    return form;
}

bool Refuse(QWidget& field, const QString& message) {
    if (!message.isEmpty())
        ShowError(message);
    ActivateControl(&field);
    return false;
}

bool CheckFolderField(QLineEdit& field, const QString& caption) {
    return CheckFolderName(field.text(), caption, {}, true) || Refuse(field);
}

bool CheckFolderField(QComboBox& field, const QString& caption) {
    return CheckFolderField(*field.lineEdit(), caption);
}
