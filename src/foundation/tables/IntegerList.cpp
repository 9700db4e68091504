#include "foundation/tables/IntegerList.h"

#include "foundation/text/NumberTexts.h"
#include "toolkit/text/Numbers.h"

#include <QRandomGenerator>
#include <QSet>

#include <limits>

TIntegerList TIntegerList::Range(int min, int max) {
    TIntegerList list;
    for (qint64 value = min; value <= max; ++value)
        list.Add(int(value));
    return list;
}

int TIntegerList::IncValue(int index) {
    const int value = GetValueDef(index, 0) + 1;
    SetValueAdd(index, value);
    return value;
}

TValueCount TIntegerList::CountValue(int value) const {
    return CountWhere([=](int item) { return item == value; });
}

std::optional<int> TIntegerList::MinValue() const {
    return FItems.isEmpty() ? std::nullopt : std::optional(std::ranges::min(FItems));
}

std::optional<int> TIntegerList::MaxValue() const {
    return FItems.isEmpty() ? std::nullopt : std::optional(std::ranges::max(FItems));
}

std::optional<int> TIntegerList::GetValueRandomUnique() {
    if (FItems.isEmpty())
        return std::nullopt;
    return FItems.takeAt(QRandomGenerator::global()->bounded(Count()));
}

std::optional<int> TIntegerList::NextValue(int cmpValue) const {
    std::optional<int> next;
    for (const int value : FItems) {
        if (value > cmpValue && (!next || value < *next))
            next = value;
    }
    return next;
}

std::optional<int> TIntegerList::NextFreeValue(int start) const {
    if (!Sorted())
        throw EInvalidOperation("TIntegerList must be sorted.");
    qint64 next = qint64(start) + 1;
    for (const int value : FItems) {
        if (value == next)
            ++next;
    }
    return next > std::numeric_limits<int>::max() ? std::nullopt : std::optional(int(next));
}

TIntegerList TIntegerList::FindMissingNumbers(int first, int last, bool minAsFirst, bool maxAsLast) const {
    const QSet<int> present(begin(), end());
    TIntegerList missing = Range(minAsFirst ? MinValue().value_or(first) : first, maxAsLast ? MaxValueDef(last) : last);
    missing.FItems.removeIf([&](int value) { return present.contains(value); });
    return missing;
}

QStringList TIntegerList::GetConnectedNumbers() const {
    QStringList runs;
    for (auto first = begin(); first != end();) {
        const auto gap = std::adjacent_find(first, end(), [](qint64 a, qint64 b) { return b != a + 1; });
        const auto last = gap == end() ? gap - 1 : gap;
        runs.append(first == last ? QString::number(*first)
                                  : QString("%1-%2 (%3)").arg(*first).arg(*last).arg(last - first + 1));
        first = last + 1;
    }
    return runs;
}

QString TIntegerList::ToString() const {
    QStringList parts;
    for (const int value : FItems)
        parts.append(QString::number(value));
    return parts.join(u',');
}

void TIntegerList::FromString(const QString& text, int fallback, bool ignoreIllegal) {
    QStringList parts = text.split(u',');
    if (parts.last().isEmpty())
        parts.removeLast();
    Clear();
    FromStringList(parts, fallback, ignoreIllegal);
}

void TIntegerList::FromStringList(const QStringList& strings, int fallback, bool ignoreIllegal) {
    for (const QString& text : strings) {
        if (IsIntegerText(text, false))
            Add(StrToInt(text));
        else if (!ignoreIllegal)
            Add(fallback);
    }
}
