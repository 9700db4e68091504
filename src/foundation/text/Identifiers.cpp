#include "foundation/text/Identifiers.h"

#include "foundation/text/SmallValues.h"
#include "toolkit/Exception.h"
#include "toolkit/text/Format.h"

#include <QRandomGenerator>
#include <QUuid>

#include <algorithm>

namespace {

constexpr int UniqueIDLetters = 10;

bool StartsIdentifier(QChar c) {
    return c == u'_' || IsInRange(UpCaseLetter(c).unicode(), u'A', u'Z');
}

} // namespace

bool IsValidIdentifier(const QString& text, bool allowDot) {
    const auto isAllowed = [=](QChar c) { return StartsIdentifier(c) || IsDigitChar(c) || (allowDot && c == u'.'); };
    return !text.isEmpty() && StartsIdentifier(text.front()) && std::ranges::all_of(text, isAllowed);
}

QString RandomString(int count, const QString& chars) {
    QString result;
    while (!chars.isEmpty() && result.size() < count)
        result += chars[QRandomGenerator::global()->bounded(chars.size())];
    return result;
}

QString RandomLetters(int count) {
    return RandomString(count, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

QString NewGUIDString(bool withBraces) {
    return QUuid::createUuid().toString(withBraces ? QUuid::WithBraces : QUuid::WithoutBraces).toUpper();
}

QString CreateUniqueID() {
    return NewGUIDString(false) + RandomLetters(UniqueIDLetters);
}

void RaiseAssignError(const QString& sourceClassName, const QString& targetName) {
    const QString source = sourceClassName.isEmpty() ? "nil" : sourceClassName;
    throw EConvertError(Format("%s kann nicht zu %s zugewiesen werden", source, targetName));
}
