#include "foundation/tables/IntegerIntList.h"

#include "toolkit/text/Text.h"

void TIntegerIntList::Assign(const TIntegerList& values) {
    Clear();
    for (const int value : values)
        Add(value, 0);
}

int TIntegerIntList::IndexOf(int value) const {
    return IndexWhere([=](const TIntInt& pair) { return pair.Value == value; });
}

std::optional<TIntInt> TIntegerIntList::GetValue(int index) const {
    return HasIndex(index) ? std::optional(FItems[index]) : std::nullopt;
}

bool TIntegerIntList::SetValue(int index, int value, int value2) {
    if (HasIndex(index))
        FItems[index] = {value, value2};
    return HasIndex(index);
}

int TIntegerIntList::IncValue2Def(int index, int startValue) {
    return HasIndex(index) ? IncValue2(index) : GetValue2(Add(index, startValue));
}

int TIntegerIntList::MaxValue2() const {
    return FItems.isEmpty() ? -1 : std::ranges::max(FItems, {}, &TIntInt::Value2).Value2;
}

QString TIntegerIntList::ToString() const {
    QString text;
    for (const auto& [value, value2] : FItems)
        text += QString::number(value) + u';' + QString::number(value2) + CRLF;
    return text;
}
