#include "components/properties/PropBool.h"

#include "components/properties/RowEditors.h"
#include "foundation/system/Clipboard.h"
#include "foundation/text/SmallValues.h"
#include "toolkit/text/Numbers.h"

#include <QApplication>

namespace {

const QString ClipboardFormat = "Vantrelo PropBool";

int EntryOf(bool value) {
    return value ? 0 : 1;
}

} // namespace

void TPropBool::SetValue(bool value) {
    FValue = value;
    ShowInEditor(DropDown(), EntryOf(value));
    update();
}

void TPropBool::ChangedByUser() {
    Report(&TPropBool::OnChangedByUser, FValue);
}

void TPropBool::SetValueByUser() {
    if (IsEditing())
        Take(DropDown()->currentIndex() == EntryOf(true));
}

void TPropBool::CopyToClipboard() {
    SetClipboardTextAndPlain(ClipboardFormat, BoolToIniStr(FValue), DisplayText());
}

void TPropBool::PasteFromClipboard() {
    const int number = StrToIntDef(RowClipboardText(ClipboardFormat), -1);
    if (!ReadOnly() && (number == 0 || number == 1))
        Take(number == 1);
    else
        QApplication::beep();
}

QString TPropBool::DisplayText() const {
    return BoolToJaNein(FValue);
}

QWidget* TPropBool::CreateEditor() {
    QComboBox* dropDown = CreateRowDropDown(*this);
    dropDown->addItems({BoolToJaNein(true), BoolToJaNein(false)});
    dropDown->setCurrentIndex(EntryOf(FValue));
    connect(dropDown, &QComboBox::currentIndexChanged, this, &TPropBool::SetValueByUser);
    return dropDown;
}

QComboBox* TPropBool::DropDown() const {
    return static_cast<QComboBox*>(Editor());
}

void TPropBool::Take(bool value) {
    if (value == FValue)
        return;
    SetValue(value);
    ChangedByUser();
}
