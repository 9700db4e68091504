#pragma once

#include "foundation/tables/IntegerList.h"

struct TIntInt {
    int Value = 0;
    int Value2 = 0;

    bool operator==(const TIntInt&) const = default;
};

/// A list of pairs of numbers, found and sorted by the first of the two.
class TIntegerIntList : public TValueList<TIntInt> {
public:
    using TValueList::TValueList;

    /// Replaces the content with these values, each paired with 0.
    void Assign(const TIntegerList& values);

    /// Returns the new index.
    int Add(int value, int value2) { return Append({value, value2}); }
    int IndexOf(int value) const;

    std::optional<TIntInt> GetValue(int index) const;
    int GetValue2(int index) const { return (*this)[index].Value2; }
    bool SetValue(int index, int value, int value2);
    bool SetValue2(int index, int value2) { return HasIndex(index) && SetValue(index, FItems[index].Value, value2); }

    /// These return the new second value. For an index outside the list, the latter appends (index, startValue).
    int IncValue2(int index) { return ++FItems[Checked(index)].Value2; }
    int IncValue2Def(int index, int startValue);

    /// -1 for an empty list.
    int MaxValue2() const;

    void Sort() { std::ranges::stable_sort(FItems, {}, &TIntInt::Value); }
    bool Sorted() const { return std::ranges::is_sorted(FItems, {}, &TIntInt::Value); }

    /// Lines of "value;value2".
    QString ToString() const;
};
