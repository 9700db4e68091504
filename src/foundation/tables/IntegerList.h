#pragma once

#include "foundation/tables/ValueList.h"

#include <QStringList>

/// A list of numbers.
class TIntegerList : public TPlainValueList<int> {
public:
    using TPlainValueList::TPlainValueList;

    /// The numbers from `min` to `max`, both included.
    static TIntegerList Range(int min, int max);

    /// The new index, or -1 when the value is already there.
    int AddUniqueValue(int value) { return IndexOf(value) < 0 ? Add(value) : -1; }
    void Insert(int index, int value) { InsertItem(index, value); }
    /// Deletes the first match.
    bool DeleteValue(int value) { return FItems.removeOne(value); }

    /// Pads the list with zeros when it is too short, and is false then.
    bool SetValueAdd(int index, int value) { return SetOrPad(index, value, 0); }
    /// A missing value counts as 0. Returns the new one.
    int IncValue(int index);

    TValueCount CountValue(int value) const;
    std::optional<int> MinValue() const;
    std::optional<int> MaxValue() const;
    int MaxValueDef(int fallback) const { return MaxValue().value_or(fallback); }

    /// Takes a random value out of the list.
    std::optional<int> GetValueRandomUnique();

    /// The smallest value above `cmpValue`.
    std::optional<int> NextValue(int cmpValue) const;
    /// The smallest number above `start` that the list does not hold. Throws unless the list is sorted.
    std::optional<int> NextFreeValue(int start) const;

    /// The numbers from `first` to `last` that the list does not hold. The flags put the list's own minimum and
    /// maximum in place of those bounds.
    TIntegerList FindMissingNumbers(int first, int last, bool minAsFirst = false, bool maxAsLast = false) const;

    /// A line for each run of a sorted list: 1, 2, 3, 7 gives "1-3 (3)" and "7".
    QStringList GetConnectedNumbers() const;

    /// "1,2,3"
    QString ToString() const;
    /// A part that is no number gives `fallback`, or nothing with `ignoreIllegal`.
    void FromString(const QString& text, int fallback, bool ignoreIllegal);
    /// The same for single texts, which are appended.
    void FromStringList(const QStringList& strings, int fallback, bool ignoreIllegal);
};
