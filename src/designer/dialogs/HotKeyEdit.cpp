#include "designer/dialogs/HotKeyEdit.h"

#include <QKeyEvent>

THotKeyEdit::THotKeyEdit(QWidget* parent) : QLineEdit(parent) {
    setPlaceholderText("Keines");
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void THotKeyEdit::SetHotKey(TShortCut hotKey) {
    FHotKey = hotKey;
    setText(ShortCutToText(hotKey));
}

QString THotKeyEdit::ShortCutToText(TShortCut hotKey) {
    return ShortCutToKeySequence(hotKey).toString(QKeySequence::NativeText);
}

bool THotKeyEdit::event(QEvent* event) {
    // The dialog's own accelerators can be hot keys too.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event) {
    const auto isPlain = [event](const QList<int>& keys) {
        return keys.contains(event->key()) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    };
    if (isPlain({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}))
        event->ignore();
    else if (isPlain({Qt::Key_Backspace, Qt::Key_Delete}))
        SetHotKey(0);
    else if (const TShortCut pressed = KeySequenceToShortCut(event->keyCombination()))
        SetHotKey(pressed);
}
