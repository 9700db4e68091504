#include "toolkit/text/Ansi.h"

namespace {

/// Where Windows-1252 differs from Latin-1. Its five unassigned bytes stand for themselves.
constexpr uchar FirstSpecial = 0x80;
constexpr QStringView Specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(Specials.size() == 32);

bool IsSpecial(char16_t code) {
    return code >= FirstSpecial && code < FirstSpecial + Specials.size();
}

char AnsiByte(QChar c) {
    if (c.unicode() <= 0xFF && !IsSpecial(c.unicode()))
        return c.toLatin1();
    const qsizetype index = Specials.indexOf(c);
    return index < 0 ? '?' : char(FirstSpecial + index);
}

} // namespace

QString FromAnsi(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (IsSpecial(c.unicode()))
            c = Specials[c.unicode() - FirstSpecial];
    }
    return text;
}

QByteArray ToAnsi(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes += AnsiByte(c);
    return bytes;
}
