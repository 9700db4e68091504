#include "translator/SettingsDlg.h"

#include "foundation/widgets/SystemFont.h"
#include "translator/TranslateList.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr int EditWidth = 200;

} // namespace

TSettingsDlg::TSettingsDlg(TQivTranslateList& translateList, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Einstellungen");
    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const auto addName = [&](const char* objectName, const QString& caption, QString* name) {
        auto* edit = new QLineEdit(*name);
        edit->setObjectName(objectName);
        edit->setMinimumWidth(EditWidth);
        layout->addRow(caption, edit);
        connect(this, &QDialog::accepted, this, [edit, name] { *name = edit->text(); });
    };
    addName("eLngNameEnglish", "Name der  Sprache in Englisch", &translateList.LngNameEnglish);
    addName("eLngNameLocalized", "Name der Sprache in der Sprache", &translateList.LngNameLocalized);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("Ok", QDialogButtonBox::AcceptRole);
    buttons->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    SetFormSystemFont(*this);
}
