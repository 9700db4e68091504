#include "components/properties/PropInt.h"

#include "components/properties/RowEditors.h"
#include "foundation/text/SmallValues.h"
#include "foundation/widgets/KeyFilters.h"
#include "toolkit/text/Numbers.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int SpinWidth = 16;

using TSpinLimits = std::numeric_limits<qint16>;

} // namespace

void TPropInt::SetValue(int value) {
    const bool accepted = (!FUseMinMax || IsInRange(value, FMin, FMax)) && (!OnCheckValue || OnCheckValue(value));
    LoadValue(accepted ? value : FValue);
}

void TPropInt::LoadValue(int value) {
    FValue = value;
    ShowInEditor(Edit(), DisplayText());
    update();
}

void TPropInt::SetRange(int min, int max) {
    FMin = min;
    FMax = max;
    FUseMinMax = true;
    ApplyLimits();
}

void TPropInt::ChangedByUser() {
    Report(&TPropInt::OnChangedByUser, int(FValue));
}

void TPropInt::SetValueByUser() {
    const int old = FValue;
    if (TypedValue() != old)
        SetValue(TypedValue());
    ShowInEditor(Edit(), DisplayText());
    if (FValue != old)
        ChangedByUser();
}

QWidget* TPropInt::CreateEditor() {
    QLineEdit* edit = CreateRowEdit(*this, DisplayText(), MaxLength);
    InstallKeyFilter(*edit, [](QChar key) { return IsDigitChar(key) || key == u'-'; });
    if (ShowSpin)
        AddSpin(*edit);
    return edit;
}

bool TPropInt::EditorKeyPress(const QKeyEvent& key) {
    if (IsEnterKey(key))
        SetValueByUser();
    else if (ShowSpin && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down))
        Step(key.key() == Qt::Key_Up ? 1 : -1);
    else
        return false;
    return true;
}

QLineEdit* TPropInt::Edit() const {
    return static_cast<QLineEdit*>(Editor());
}

int TPropInt::TypedValue() const {
    return IsEditing() ? StrToIntDef(Edit()->text(), FValue) : FValue;
}

void TPropInt::ApplyLimits() {
    if (FUseMinMax && FValue < FMin)
        SetValue(FMin);
    if (FUseMinMax && FValue > FMax)
        SetValue(FMax);
}

void TPropInt::AddSpin(QLineEdit& edit) {
    edit.setTextMargins(0, 0, SpinWidth, 0);
    auto* column = new QVBoxLayout(&edit);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const int delta : {1, -1}) {
        auto* button = new QToolButton;
        button->setObjectName(delta > 0 ? "btnUp" : "btnDown");
        button->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setFixedSize(SpinWidth, RowHeight / 2);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::ArrowCursor);
        connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
        column->addWidget(button, 0, Qt::AlignRight);
    }
}

void TPropInt::Step(int delta) {
    const qint64 next = qint64(TypedValue()) + delta;
    const bool hasRange = FUseMinMax || FMin < FMax;
    const bool fits = hasRange ? IsInRange(next, FMin, FMax) : IsInRange(next, TSpinLimits::min(), TSpinLimits::max());
    SetValue(fits ? int(next) : TypedValue());
    // Also at a limit, so that the arrows give every selected object the value that the row shows.
    ChangedByUser();
}
