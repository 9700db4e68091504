#include "foundation/text/Lists.h"

#include "foundation/text/Affixes.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

#include <QHash>
#include <QSet>

namespace {

template <typename Predicate>
int IndexWhere(const QStringList& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

int IndexOfTextInArray(const QStringList& items, const QString& text) {
    return IndexWhere(items, [&](const QString& item) { return SameText(item, text); });
}

int IndexOfValueText(const QStringList& lines, const QString& value) {
    return IndexWhere(lines, [&](const QString& line) { return SameText(ValueOfLine(line), value); });
}

QString GetStringDef(const QStringList& items, int index, const QString& fallback) {
    return items.value(index, fallback);
}

int AddUniqueString(QStringList& items, const QString& text) {
    if (IndexOfTextInArray(items, text) >= 0)
        return -1;
    items.append(text);
    return static_cast<int>(items.size() - 1);
}

bool DeleteStringStartingWith(QStringList& items, const QString& prefix) {
    const int index = IndexWhere(items, [&](const QString& item) { return StrBeginsWith(item, prefix); });
    if (index >= 0)
        items.removeAt(index);
    return index >= 0;
}

bool DeleteStringsFoundIn(QStringList& items, const QStringList& other) {
    QSet<QString> unwanted;
    for (const QString& item : other)
        unwanted.insert(item.toCaseFolded());
    return items.removeIf([&](const QString& item) { return unwanted.contains(item.toCaseFolded()); }) > 0;
}

void NumberDuplicates(QStringList& items, bool skipEmpty, const QString& separator) {
    QHash<QString, int> occurrences;
    for (QString& item : items) {
        if (skipEmpty && item.isEmpty())
            continue;
        if (const int number = ++occurrences[item.toCaseFolded()]; number > 1)
            item += separator + QString::number(number);
    }
}
