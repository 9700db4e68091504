#include "foundation/text/Replace.h"

#include "foundation/text/SmallValues.h"

#include <QStringMatcher>

#include <algorithm>
#include <vector>

namespace {

/// One match: where it starts in the text, and which search text it is.
struct TFoundPos {
    qsizetype Position;
    qsizetype PatternNum;
};

/// Folds each code unit on its own, so that the result has the positions of the text.
QString Folded(QString text) {
    for (QChar& c : text)
        c = c.toCaseFolded();
    return text;
}

QString Assemble(const QString& text, const std::vector<TFoundPos>& matches, const QStringList& oldTexts,
                 const QStringList& newTexts) {
    if (matches.empty())
        return text;

    qsizetype size = text.size();
    for (const TFoundPos& match : matches)
        size += newTexts[match.PatternNum].size() - oldTexts[match.PatternNum].size();

    QString result(size, Qt::Uninitialized);
    QChar* out = result.data();
    const QChar* rest = text.begin();
    for (const TFoundPos& match : matches) {
        const QChar* start = text.begin() + match.Position;
        out = std::copy(rest, start, out);
        out = std::ranges::copy(newTexts[match.PatternNum], out).out;
        rest = start + oldTexts[match.PatternNum].size();
    }
    std::copy(rest, text.end(), out);
    return result;
}

std::vector<TFoundPos> FindMatches(QStringView text, const QStringList& patterns) {
    std::vector<TFoundPos> matches;
    for (qsizetype position = 0; position < text.size();) {
        const QStringView rest = text.sliced(position);
        const auto found = std::ranges::find_if(patterns, [rest](const QString& pattern) {
            return !pattern.isEmpty() && pattern.front() == rest.front() && rest.startsWith(pattern);
        });
        if (found == patterns.end()) {
            ++position;
        } else {
            matches.push_back({position, found - patterns.begin()});
            position += found->size();
        }
    }
    return matches;
}

} // namespace

QString ReplaceAll(const QString& text, const QString& oldText, const QString& newText, int maxCount, bool ignoreCase) {
    if (oldText.isEmpty() || oldText == newText)
        return text;

    const QStringMatcher matcher(oldText, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    std::vector<TFoundPos> matches;
    for (qsizetype at = matcher.indexIn(text); at >= 0; at = matcher.indexIn(text, at + oldText.size())) {
        matches.push_back({at, 0});
        if (std::ssize(matches) == maxCount)
            break;
    }
    return Assemble(text, matches, {oldText}, {newText});
}

QString ReplaceMulti(const QString& text, const QStringList& oldTexts, const QStringList& newTexts,
                     bool caseSensitive) {
    if (oldTexts.size() != newTexts.size())
        return text;

    QStringList patterns = oldTexts;
    if (!caseSensitive)
        std::ranges::transform(oldTexts, patterns.begin(), Folded);
    return Assemble(text, FindMatches(caseSensitive ? text : Folded(text), patterns), oldTexts, newTexts);
}

QString ReplaceUnescapedChar(const QString& text, QChar c, const QString& replacement) {
    return ReplaceMulti(text, {QString(2, c), QString(c)}, {QString(c), replacement});
}

QString RemoveChar(QString text, QChar c) {
    return text.remove(c);
}

QString DoubleChar(const QString& text, QChar c) {
    return ReplaceAll(text, c, QString(2, c));
}

QString DigitsOnly(QString text) {
    return text.removeIf([](QChar c) { return !IsDigitChar(c); });
}
