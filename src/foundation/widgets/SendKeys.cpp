#include "foundation/widgets/SendKeys.h"

#include "toolkit/text/Text.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace {

struct TKey {
    int Code = Qt::Key_unknown;
    /// What the key types.
    QString Text;
    Qt::KeyboardModifiers Modifiers;
};

struct TModifierKey {
    QChar Symbol;
    Qt::Key Code;
    Qt::KeyboardModifier Flag;
};

constexpr TModifierKey ModifierKeys[] = {
    {u'!', Qt::Key_Shift, Qt::ShiftModifier},
    {u'&', Qt::Key_Alt, Qt::AltModifier},
    {u'^', Qt::Key_Control, Qt::ControlModifier},
};

constexpr int FunctionKeyCount = 24;

TKey KeypadKey(QChar c) {
    return {c.unicode(), c, Qt::KeypadModifier};
}

/// By lower-case name. The mouse buttons have names too, but no key code.
QHash<QString, TKey> NamedKeys() {
    QHash<QString, TKey> keys = {
        {"lbutton", {}},
        {"rbutton", {}},
        {"mbutton", {}},
        {"cancel", {Qt::Key_Cancel}},
        {"back", {Qt::Key_Backspace}},
        {"tab", {Qt::Key_Tab, "\t"}},
        {"clear", {Qt::Key_Clear}},
        {"return", {Qt::Key_Return, "\r"}},
        {"shift", {Qt::Key_Shift}},
        {"control", {Qt::Key_Control}},
        {"menu", {Qt::Key_Alt}},
        {"pause", {Qt::Key_Pause}},
        {"capital", {Qt::Key_CapsLock}},
        {"escape", {Qt::Key_Escape}},
        {"space", {Qt::Key_Space, " "}},
        {"prior", {Qt::Key_PageUp}},
        {"next", {Qt::Key_PageDown}},
        {"end", {Qt::Key_End}},
        {"home", {Qt::Key_Home}},
        {"left", {Qt::Key_Left}},
        {"up", {Qt::Key_Up}},
        {"right", {Qt::Key_Right}},
        {"down", {Qt::Key_Down}},
        {"select", {Qt::Key_Select}},
        {"print", {Qt::Key_Printer}},
        {"execute", {Qt::Key_Execute}},
        {"snapshot", {Qt::Key_Print}},
        {"insert", {Qt::Key_Insert}},
        {"delete", {Qt::Key_Delete}},
        {"help", {Qt::Key_Help}},
        {"multiply", KeypadKey(u'*')},
        {"add", KeypadKey(u'+')},
        {"separator", KeypadKey(u',')},
        {"subtract", KeypadKey(u'-')},
        {"decimal", KeypadKey(u'.')},
        {"divide", KeypadKey(u'/')},
        {"numlock", {Qt::Key_NumLock}},
        {"scroll", {Qt::Key_ScrollLock}},
    };
    for (const QChar digit : QStringView(u"0123456789"))
        keys.insert(QString("numpad") + digit, KeypadKey(digit));
    for (int i = 0; i < FunctionKeyCount; ++i)
        keys.insert("f" + QString::number(i + 1), {Qt::Key_F1 + i});
    return keys;
}

bool RemoveFirst(QString& text, QChar c) {
    const qsizetype index = text.indexOf(c);
    if (index >= 0)
        text.remove(index, 1);
    return index >= 0;
}

/// Removes a pair of brackets with all that precedes it; false when the text has none.
bool Unwrap(QString& text, QChar open, QChar close) {
    if (!text.contains(open) || !text.contains(close))
        return false;
    text.remove(0, text.indexOf(open) + 1);
    RemoveFirst(text, close);
    return true;
}

Qt::KeyboardModifiers TakeModifiers(QString& keys) {
    Qt::KeyboardModifiers modifiers;
    if (Unwrap(keys, u'{', u'}')) {
        for (const TModifierKey& modifier : ModifierKeys)
            modifiers.setFlag(modifier.Flag, RemoveFirst(keys, modifier.Symbol));
    }
    if (!keys.isEmpty() && keys.front() >= u'A' && keys.front() <= u'Z')
        modifiers |= Qt::ShiftModifier;
    return modifiers;
}

std::optional<TKey> KeyOf(QString keys, bool shifted) {
    if (Unwrap(keys, u'[', u']')) {
        static const QHash<QString, TKey> named = NamedKeys();
        const auto found = named.find(Trim(keys).toLower());
        return found == named.end() ? std::nullopt : std::optional(*found);
    }
    if (keys.isEmpty())
        return std::nullopt;
    const QChar c = keys.front();
    return TKey{c.toUpper().unicode(), shifted ? c.toUpper() : c.toLower()};
}

/// Looks the receiver up for each event, since a key may move the focus or close the window.
void Send(QEvent::Type type, int code, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent event(type, code, modifiers, text);
    if (QWidget* receiver = QApplication::focusWidget())
        QApplication::sendEvent(receiver, &event);
}

void SendModifiers(QEvent::Type type, Qt::KeyboardModifiers modifiers) {
    const bool pressing = type == QEvent::KeyPress;
    Qt::KeyboardModifiers held = pressing ? Qt::NoModifier : modifiers;
    for (const TModifierKey& modifier : ModifierKeys) {
        if (modifiers.testFlag(modifier.Flag))
            Send(type, modifier.Code, held.setFlag(modifier.Flag, pressing));
    }
}

} // namespace

void SendKeys(QString keys) {
    const Qt::KeyboardModifiers modifiers = TakeModifiers(keys);
    SendModifiers(QEvent::KeyPress, modifiers);
    if (const std::optional<TKey> key = KeyOf(keys, modifiers.testFlag(Qt::ShiftModifier))) {
        const bool isCommand = modifiers.testAnyFlags(Qt::AltModifier | Qt::ControlModifier);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            Send(type, key->Code, modifiers | key->Modifiers, isCommand ? QString() : key->Text);
    }
    SendModifiers(QEvent::KeyRelease, modifiers);
}
