#include "editor/EditRouter.h"

#include "toolkit/ui/ActionList.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace {

/// In the order of TEditCommand.
constexpr struct {
    const char *Name, *Caption, *Icon, *ShortCut;
} Commands[] = {
    {"acCut", "Ausschneiden", "edit-cut", "Ctrl+X"},
    {"acCopy", "Kopieren", "edit-copy", "Ctrl+C"},
    {"acPaste", "Einfügen", "edit-paste", "Ctrl+V"},
    {"acUndo", "Rückgängig", "edit-undo", "Ctrl+Z"},
    {"acRedo", "Wiederherstellen", "edit-redo", "Ctrl+Y"},
    {"acSelectAll", "Alles auswählen", "edit-select-all", "Ctrl+A"},
};

/// What a text input is able to do at the moment.
struct TTextState {
    bool HasSelection, CanPaste, CanUndo, CanRedo;
};

template <typename TInput>
TEditHandler TextHandler(TEditCommand command, TInput* input, TTextState state) {
    const bool writable = !input->isReadOnly();
    const std::pair<bool, void (TInput::*)()> routes[] = {
        {writable && state.HasSelection, &TInput::cut}, {state.HasSelection, nullptr},
        {writable && state.CanPaste, &TInput::paste},   {writable && state.CanUndo, &TInput::undo},
        {writable && state.CanRedo, &TInput::redo},     {true, &TInput::selectAll},
    };
    const auto [possible, slot] = routes[command];
    if (!possible)
        return {};
    // A line edit's copy is const and a text edit's is not.
    return slot ? TEditHandler(std::bind_front(slot, input)) : [input] { input->copy(); };
}

bool ClipboardHasText() {
    const QMimeData* content = QApplication::clipboard()->mimeData();
    return content && content->hasText();
}

TEditHandler TextRoute(TEditCommand command, QWidget* focus) {
    const bool pasting = command == ecPaste;
    if (const auto* combo = qobject_cast<QComboBox*>(focus))
        focus = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return TextHandler(command, line,
                           {line->hasSelectedText(), pasting && ClipboardHasText(), line->isUndoAvailable(), false});
    if (auto* text = qobject_cast<QTextEdit*>(focus))
        return TextHandler(command, text,
                           {text->textCursor().hasSelection(), pasting && text->canPaste(),
                            text->document()->isUndoAvailable(), text->document()->isRedoAvailable()});
    return {};
}

} // namespace

TEditRouter::TEditRouter(TActionList& actions, QWidget& window) : FActions(actions), FWindow(window) {
    for (int command = ecCut; command <= ecSelectAll; ++command) {
        const auto execute = [this, command] {
            if (const TEditHandler handler = HandlerFor(TEditCommand(command)))
                handler();
        };
        const auto& info = Commands[command];
        actions.Add({info.Name, info.Caption, execute, info.Icon, info.ShortCut});
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        if (qobject_cast<QMenuBar*>(now) && before && before->window() == &FWindow)
            FBeforeMenu = before;
    });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TEditRouter::UpdateActions);
}

TEditHandler TEditRouter::HandlerFor(TEditCommand command) const {
    QWidget* focus = ActiveControl();
    for (const TEditRoute& route : FRoutes) {
        if (TEditHandler handler = route(command, focus))
            return handler;
    }
    return TextRoute(command, focus);
}

QWidget* TEditRouter::ActiveControl() const {
    QWidget* focus = FWindow.focusWidget();
    if (qobject_cast<QMenuBar*>(focus))
        focus = FBeforeMenu;
    return focus && focus->isVisible() ? focus : nullptr;
}

void TEditRouter::UpdateActions() {
    // Asking another program for its clipboard waits for events, and so comes back here.
    if (FUpdating || QApplication::activeModalWidget())
        return;
    const QScopedValueRollback guard(FUpdating, true);
    for (int command = ecCut; command <= ecSelectAll; ++command)
        FActions[Commands[command].Name]->setEnabled(bool(HandlerFor(TEditCommand(command))));
}
