#include "translator/ClipboardActions.h"

#include "toolkit/ui/ActionList.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>

namespace {

struct TEditState {
    bool HasSelection = false;
    bool Editable = false;
};

TEditState StateOf(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return {line->hasSelectedText(), !line->isReadOnly()};
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return {memo->textCursor().hasSelection(), !memo->isReadOnly()};
    return {};
}

bool ClipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

TClipboardActions::TClipboardActions(TActionList& actions, const QWidget& window) : FActions(actions) {
    actions.AddAll({
        {"acCopy", "Kopieren", [this] { Invoke("copy"); }, "edit-copy", "Ctrl+C"},
        {"acCut", "Ausschneiden", [this] { Invoke("cut"); }, "edit-cut", "Ctrl+X"},
        {"acPaste", "Einfügen", [this] { Invoke("paste"); }, "edit-paste", "Ctrl+V"},
    });

    for (const QLineEdit* line : window.findChildren<QLineEdit*>())
        connect(line, &QLineEdit::selectionChanged, this, &TClipboardActions::UpdateActions);
    for (const QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>())
        connect(memo, &QPlainTextEdit::copyAvailable, this, &TClipboardActions::UpdateActions);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TClipboardActions::UpdateActions);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
    UpdateActions();
}

void TClipboardActions::FollowFocus(QWidget* focused) {
    // A menu only borrows the focus, on the way to these very commands.
    if (!focused || qobject_cast<QMenu*>(focused) || qobject_cast<QMenuBar*>(focused))
        return;
    FFocused = focused;
    UpdateActions();
}

void TClipboardActions::UpdateActions() {
    const TEditState state = StateOf(FFocused);
    FActions.SetEnabled({"acCopy"}, state.HasSelection);
    FActions.SetEnabled({"acCut"}, state.HasSelection && state.Editable);
    FActions.SetEnabled({"acPaste"}, state.Editable && ClipboardHasText());
}

void TClipboardActions::Invoke(const char* slot) {
    QMetaObject::invokeMethod(FFocused, slot);
}
