#include "menu/controls/EditExtStr.h"

#include <limits>

TEditExtStr::TEditExtStr(QWidget* parent) : TEditExtMain(parent), FEdit(new QLineEdit(this)) {
    FEdit->setObjectName("eValue");
    SetMaxLength(0);
    SetInput(FEdit);
    connect(FEdit, &QLineEdit::textChanged, this, &TEditExtStr::InputChanged);
}

void TEditExtStr::SetValue(const QString& value) {
    const QString cut = FMaxLength > 0 ? value.left(FMaxLength) : value;
    if (!OnCheckValue || OnCheckValue(cut))
        FValue = cut;
    ShowValue();
}

void TEditExtStr::SetMaxLength(int length) {
    FMaxLength = length;
    FEdit->setMaxLength(length > 0 ? length : std::numeric_limits<int>::max());
}

void TEditExtStr::ShowValue() {
    if (FEdit->text() != FValue)
        FEdit->setText(FValue);
}

void TEditExtStr::InputChanged(const QString& text) {
    if (text == FValue)
        return;
    const bool refused = text.isEmpty() ? !ValueEmptyAllowed : NewValueByReqOnly && FEdit->isModified();
    if (refused && !ClearIfDisabled)
        return ShowValue();

    const QString before = FValue;
    SetValue(text);
    if (FValue != before)
        DoChange();
}

void TEditExtStr::Pick(const TRequestValue& handler) {
    const std::optional<QString> picked = Request(handler, FValue);
    if (!picked)
        return;
    if (*picked != FValue)
        SetValue(*picked);
    DoChange();
}

void TEditExtStr::Resize() {
    TEditExtMain::Resize();
    const QRect area = EditArea();
    FEdit->setGeometry(area.left(), area.top(), area.width(), EditHeight());
    setFixedHeight(area.top() + EditHeight());
}
