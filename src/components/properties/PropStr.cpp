#include "components/properties/PropStr.h"

#include "components/properties/RowEditors.h"

#include <QApplication>
#include <QToolButton>

#include <utility>

namespace {

constexpr int ButtonSide = TPropMain::RowHeight - 1;

bool OnlyMovesFocus(const QKeyEvent& key) {
    return QList<int>{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}.contains(key.key());
}

} // namespace

TPropStr::TPropStr(const QString& caption, QWidget* parent) : TPropMain(caption, parent) {
    connect(this, &TPropMain::OnExit, this, &TPropStr::DiscardRequestButton);
}

void TPropStr::SetValue(const QString& value) {
    const QString cut = MaxLength > 0 ? value.left(MaxLength) : value;
    LoadValue(!OnCheckValue || OnCheckValue(cut) ? cut : FValue);
}

void TPropStr::LoadValue(const QString& value) {
    FValue = value;
    ShowValue();
}

void TPropStr::RequestValue() {
    const std::optional<QString> answer = OnRequestValue ? OnRequestValue(Value()) : std::nullopt;
    if (!answer)
        return;
    if (*answer != FValue)
        SetValue(*answer);
    ChangedByUser();
}

void TPropStr::StartEdit(QChar key) {
    if (IsEditing())
        return;
    StartEdit();
    if (!IsEditing())
        return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(Editor(), &press);
}

void TPropStr::ChangedByUser() {
    Report(&TPropStr::OnChangedByUser, Value());
}

void TPropStr::SetValueByUser() {
    if (!IsEditing() || !FValueNonEmpty.isEmpty() || Edit()->text() == FValue)
        return;
    const QString old = FValue;
    SetValue(Edit()->text());
    if (FValue != old)
        ChangedByUser();
}

QString TPropStr::DisplayText() const {
    return FValue.isEmpty() || FValueNonEmpty.isEmpty() ? FValue : FValueNonEmpty;
}

QWidget* TPropStr::CreateEditor() {
    if (RequestField && !FRequestButton)
        CreateRequestButton();
    QLineEdit* edit = CreateRowEdit(*this, DisplayText(), MaxLength);
    connect(edit, &QLineEdit::textEdited, this, &TPropStr::TextEdited);
    return edit;
}

QRect TPropStr::EditorRect() const {
    return ValueRect().adjusted(0, 0, FRequestButton ? -ButtonSide : 0, 0);
}

void TPropStr::AdjustEditor() {
    TPropMain::AdjustEditor();
    if (FRequestButton)
        FRequestButton->setGeometry(width() - ButtonSide, 0, ButtonSide, ButtonSide);
}

bool TPropStr::EditorKeyPress(const QKeyEvent& key) {
    if (NewValueByReqOnly)
        return RequestOnlyKeyPress(key);
    if (key.key() == Qt::Key_Escape) {
        Edit()->undo();
        return true;
    }
    if (IsEnterKey(key) && ChangeNeedVkReturn)
        SetValueByUser();
    return IsEnterKey(key);
}

bool TPropStr::EditorDoubleClick() {
    if (!OnRequestValue)
        return false;
    RequestValue();
    ShowValue();
    return true;
}

QLineEdit* TPropStr::Edit() const {
    return static_cast<QLineEdit*>(Editor());
}

void TPropStr::ShowValue() {
    ShowInEditor(Edit(), DisplayText());
    update();
}

void TPropStr::CreateRequestButton() {
    FRequestButton = new QToolButton(this);
    FRequestButton->setObjectName("btnRequ");
    FRequestButton->setText("...");
    FRequestButton->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(this, FRequestButton);
    connect(FRequestButton, &QToolButton::clicked, this, [this] {
        FRequestButton->setFocus();
        EndEdit();
        RequestValue();
    });
    FRequestButton->show();
}

void TPropStr::DiscardRequestButton() {
    if (QToolButton* button = std::exchange(FRequestButton, nullptr)) {
        button->disconnect(this);
        button->hide();
        button->deleteLater();
    }
}

bool TPropStr::RequestOnlyKeyPress(const QKeyEvent& key) {
    if (OnlyMovesFocus(key))
        return false;
    if (ValueEmptyAllowed && (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace)) {
        Edit()->selectAll();
        return false;
    }
    QApplication::beep();
    return true;
}

void TPropStr::TextEdited(const QString& text) {
    const bool acceptable = text.isEmpty() ? ValueEmptyAllowed : !NewValueByReqOnly;
    if (!acceptable)
        ShowValue();
    else if (!ChangeNeedVkReturn)
        SetValueByUser();
}
