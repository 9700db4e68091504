#include "toolkit/ui/ShortCut.h"

#include "platform/VirtualKeys.h"

namespace {

constexpr TShortCut KeyCodeMask = 0xFF;

constexpr std::pair<TShortCut, Qt::KeyboardModifier> Modifiers[] = {
    {0x2000, Qt::ShiftModifier}, {0x4000, Qt::ControlModifier}, {0x8000, Qt::AltModifier}};

} // namespace

QKeySequence ShortCutToKeySequence(TShortCut shortCut) {
    Qt::KeyboardModifiers modifiers;
    for (const auto& [bit, modifier] : Modifiers)
        modifiers.setFlag(modifier, shortCut & bit);
    const Qt::Key key = KeyOfVirtualKey(shortCut & KeyCodeMask);
    return key == Qt::Key_unknown ? QKeySequence() : QKeySequence(QKeyCombination(modifiers, key));
}

TShortCut KeySequenceToShortCut(const QKeySequence& sequence) {
    if (sequence.isEmpty())
        return 0;
    const int code = VirtualKeyOf(sequence[0].key());
    if (code == 0)
        return 0;
    TShortCut modifiers = 0;
    for (const auto& [bit, modifier] : Modifiers)
        modifiers |= sequence[0].keyboardModifiers().testFlag(modifier) ? bit : 0;
    return modifiers | code;
}
