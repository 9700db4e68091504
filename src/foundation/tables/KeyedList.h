#pragma once

#include "foundation/tables/ValueList.h"
#include "toolkit/text/Text.h"

#include <QStringList>

/// Dictionary order; of two texts that differ only in case, the lower-case one comes first.
inline bool SortsBefore(const QString& a, const QString& b) {
    const int order = AnsiCompareText(a, b);
    return order != 0 ? order < 0 : a > b;
}

template <typename V>
struct TKeyValue {
    QString Key;
    V Value{};

    bool operator==(const TKeyValue&) const = default;
};

/// Keys with a value each, in the order in which they were added. Keys ignore case and may repeat; a key then
/// stands for its first entry.
template <typename V>
class TKeyedList : public TValueList<TKeyValue<V>> {
    using TItem = TKeyValue<V>;

public:
    using TValueList<TItem>::TValueList;
    using TValueList<TItem>::HasIndex;

    /// Returns the new index.
    int Add(const QString& key, const V& value) { return this->Append({key, value}); }
    void Insert(int index, const QString& key, const V& value) { this->InsertItem(index, {key, value}); }

    /// Replaces the content with these keys, each with an empty value.
    void Assign(const QStringList& keys) {
        FItems.clear();
        for (const QString& key : keys)
            Add(key, {});
    }

    int IndexOf(const QString& key) const {
        return this->IndexWhere([&](const TItem& item) { return SameText(item.Key, key); });
    }

    /// The case of a value counts.
    int IndexOfValue(const V& value, int occurrence = 1) const {
        return this->IndexWhere([&](const TItem& item) { return item.Value == value; }, occurrence);
    }

    QString GetKey(int index) const { return (*this)[index].Key; }
    V GetValue(int index) const { return (*this)[index].Value; }
    std::optional<V> GetValue(const QString& key) const { return TryGetValue(IndexOf(key)); }
    std::optional<V> TryGetValue(int index) const {
        return HasIndex(index) ? std::optional(FItems[index].Value) : std::nullopt;
    }
    V GetValueDef(int index, const V& fallback) const { return TryGetValue(index).value_or(fallback); }
    V GetValueDef(const QString& key, const V& fallback) const { return GetValue(key).value_or(fallback); }

    bool SetValue(int index, const V& value) {
        if (HasIndex(index))
            FItems[index].Value = value;
        return HasIndex(index);
    }

    /// True when the key had to be added.
    bool SetValue(const QString& key, const V& value) {
        const bool isNew = !SetValue(IndexOf(key), value);
        if (isNew)
            Add(key, value);
        return isNew;
    }

    QStringList Keys() const {
        QStringList keys;
        for (const TItem& item : FItems)
            keys.append(item.Key);
        return keys;
    }

    void Sort() { std::ranges::stable_sort(FItems, SortsBefore, &TItem::Key); }
    bool Sorted() const { return std::ranges::is_sorted(FItems, SortsBefore, &TItem::Key); }
    void SortValues() { std::ranges::stable_sort(FItems, ValueBefore, &TItem::Value); }
    bool SortedValues() const { return std::ranges::is_sorted(FItems, ValueBefore, &TItem::Value); }

protected:
    using TValueList<TItem>::FItems;

private:
    static bool ValueBefore(const V& a, const V& b) {
        if constexpr (std::same_as<V, QString>)
            return SortsBefore(a, b);
        else
            return a < b;
    }
};
