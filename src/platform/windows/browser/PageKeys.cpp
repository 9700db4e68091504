#include "platform/windows/browser/PageKeys.h"

#include "platform/VirtualKeys.h"

#include <QKeyEvent>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <optional>

namespace {

constexpr LPARAM ExtendedKey = 1 << 24;
constexpr LPARAM AltHeld = 1 << 29;
constexpr LPARAM HeldBefore = 1 << 30;

/// By the table of the stored hot keys, and otherwise by the character that the keyboard's layout puts on the key.
Qt::Key KeyOf(WPARAM code) {
    if (const Qt::Key key = KeyOfVirtualKey(int(code)); key != Qt::Key_unknown)
        return key;
    constexpr UINT DeadKey = 0x80000000;
    const UINT character = MapVirtualKeyW(UINT(code), MAPVK_VK_TO_CHAR);
    if (character == 0 || character & DeadKey)
        return Qt::Key_unknown;
    return static_cast<Qt::Key>(QChar(char16_t(character)).toUpper().unicode());
}

/// Alt from the message itself, since a posted message leaves the keyboard's state alone.
Qt::KeyboardModifiers ModifiersOf(const MSG& message) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, GetKeyState(VK_SHIFT) < 0);
    modifiers.setFlag(Qt::ControlModifier, GetKeyState(VK_CONTROL) < 0);
    modifiers.setFlag(Qt::AltModifier, message.lParam & AltHeld);
    return modifiers;
}

/// A key with no name in Qt gives none.
std::optional<QKeyEvent> KeyEventOf(const MSG& message) {
    const bool isPress = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool isRelease = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    const Qt::Key key = KeyOf(message.wParam);
    if (!(isPress || isRelease) || key == Qt::Key_unknown)
        return std::nullopt;
    const quint32 scanCode = (message.lParam >> 16) & 0x1FF;
    return std::optional<QKeyEvent>(std::in_place, isPress ? QEvent::KeyPress : QEvent::KeyRelease, key,
                                    ModifiersOf(message), scanCode, quint32(message.wParam), 0, QString(),
                                    isPress && (message.lParam & HeldBefore));
}

/// Qt's shortcut map has no public door; the window system's is the one that Qt's own key messages take.
bool IsShortcut(QWidget& window, const QKeyEvent& key) {
    return key.type() == QEvent::KeyPress &&
           QWindowSystemInterface::handleShortcutEvent(window.windowHandle(), key.timestamp(), key.key(),
                                                       key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                                                       key.nativeModifiers(), key.text(), key.isAutoRepeat());
}

} // namespace

bool OffersKeyToBrowser(const MSG& message, bool controlHeld) {
    const WPARAM key = message.wParam;
    if (key == VK_TAB || key == VK_RETURN || controlHeld)
        return true;
    const bool isEditingKey = key == VK_BACK || key == VK_LEFT || key == VK_RIGHT || key == VK_DELETE;
    return isEditingKey && (message.lParam & ExtendedKey);
}

bool OfferKeyToWindow(QWidget& window, const MSG& message) {
    std::optional<QKeyEvent> key = KeyEventOf(message);
    if (!key)
        return false;
    if (IsShortcut(window, *key))
        return true;
    // Only the window itself: the scroll boxes between it and the page would take the arrow keys from the page.
    QCoreApplication::sendEvent(&window, &*key);
    return key->isAccepted();
}
