#pragma once

#include "foundation/tables/ListIndex.h"

#include <QList>

#include <algorithm>
#include <optional>

/// The matches of a value: how many there are, and the index of the last one or -1.
struct TValueCount {
    int Count = 0;
    int LastIndex = -1;
};

/// What all lists of values share. An index outside the list throws wherever the result cannot report it.
template <typename TItem>
class TValueList {
public:
    using value_type = TItem;
    using const_iterator = typename QList<TItem>::const_iterator;

    TValueList() = default;
    TValueList(std::initializer_list<TItem> items) : FItems(items) {}

    bool operator==(const TValueList&) const = default;

    const_iterator begin() const { return FItems.begin(); }
    const_iterator end() const { return FItems.end(); }

    int Count() const { return int(FItems.size()); }
    bool HasIndex(int index) const { return IsListIndex(index, Count()); }
    const TItem& operator[](int index) const { return FItems[Checked(index)]; }

    void Clear() { FItems.clear(); }
    void Delete(int index) { FItems.remove(Checked(index)); }
    void Exchange(int index1, int index2) { FItems.swapItemsAt(Checked(index1), Checked(index2)); }
    void Move(int curIndex, int newIndex) { FItems.move(Checked(curIndex), Checked(newIndex)); }

protected:
    int Checked(int index) const { return CheckedListIndex(index, Count()); }

    int Append(TItem item) {
        FItems.append(std::move(item));
        return Count() - 1;
    }

    void InsertItem(int index, TItem item) { FItems.insert(CheckedListIndex(index, Count() + 1), std::move(item)); }

    /// The index of the match with that number, counted from 1, or -1.
    int IndexWhere(auto matches, int occurrence = 1) const {
        for (int i = 0; i < Count(); ++i) {
            if (matches(FItems[i]) && --occurrence == 0)
                return i;
        }
        return -1;
    }

    TValueCount CountWhere(auto matches) const {
        TValueCount result;
        for (int i = 0; i < Count(); ++i) {
            if (matches(FItems[i]))
                result = {result.Count + 1, i};
        }
        return result;
    }

    QList<TItem> FItems;
};

/// A list whose items are the values themselves.
template <typename T>
class TPlainValueList : public TValueList<T> {
public:
    using TValueList<T>::TValueList;
    using TValueList<T>::HasIndex;

    /// Returns the new index.
    int Add(T value) { return this->Append(value); }

    T GetValue(int index) const { return (*this)[index]; }
    std::optional<T> TryGetValue(int index) const {
        return HasIndex(index) ? std::optional(FItems[index]) : std::nullopt;
    }
    T GetValueDef(int index, T fallback) const { return FItems.value(index, fallback); }

    bool SetValue(int index, T value) {
        if (HasIndex(index))
            FItems[index] = value;
        return HasIndex(index);
    }

    int IndexOf(T value, int occurrence = 1) const {
        return this->IndexWhere([=](T item) { return item == value; }, occurrence);
    }

    void Sort() { std::ranges::sort(FItems); }
    bool Sorted() const { return std::ranges::is_sorted(FItems); }

protected:
    using TValueList<T>::FItems;

    /// False when the list had to grow to reach `index`. A negative index appends.
    bool SetOrPad(int index, T value, T padding) {
        if (SetValue(index, value))
            return true;
        if (index > FItems.size())
            FItems.resize(index, padding);
        Add(value);
        return false;
    }
};
