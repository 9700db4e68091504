#pragma once

#include "foundation/settings/QivIni.h"
#include "foundation/tables/ListIndex.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Erases every section that is named by `prefix` and a whole number.
void EraseNumberedSections(TCustomIniFile& ini, const QString& prefix);

/// Frees an element of a TTypedObjectList only while the list owns its elements.
template <typename E>
struct TListElementDeleter {
    TListElementDeleter() = default;
    template <typename U>
    TListElementDeleter(std::default_delete<U> /*unused*/) {}

    void operator()(E* item) const {
        if (Owns)
            delete item;
    }

    bool Owns = true;
};

/// Owns a sequence of objects, which keep their addresses while the list changes. A copy of the list is deep: an
/// element is copied by its `Clone()` when it has one, which keeps a derived class, and else by its copy constructor.
/// An owner that keeps the elements elsewhere turns OwnsObjects off; removing an element then only forgets it, and
/// an element that is handed out frees nothing either.
template <typename E>
class TTypedObjectList {
public:
    using TItem = std::unique_ptr<E, TListElementDeleter<E>>;
    using TItems = std::vector<TItem>;

    TTypedObjectList() = default;
    TTypedObjectList(TTypedObjectList&&) noexcept = default;
    TTypedObjectList& operator=(TTypedObjectList&&) noexcept = default;
    TTypedObjectList(const TTypedObjectList& source) { Assign(source); }
    TTypedObjectList& operator=(const TTypedObjectList& source) {
        Assign(source);
        return *this;
    }
    virtual ~TTypedObjectList() = default;

    /// for (const auto& item : list) item->...
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    int Count() const { return int(FItems.size()); }
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool owns) {
        FOwnsObjects = owns;
        for (TItem& item : FItems)
            item.get_deleter().Owns = owns;
    }
    E* GetItem(int index) const { return FItems[CheckedListIndex(index, Count())].get(); }

    int IndexOf(const E* item) const {
        const auto found = std::ranges::find(FItems, item, &TItem::get);
        return found == end() ? -1 : int(found - begin());
    }

    /// Returns the new element's index.
    virtual int Add(TItem item) {
        FItems.push_back(Held(std::move(item)));
        return Count() - 1;
    }

    void Insert(int index, TItem item) {
        FItems.insert(begin() + CheckedListIndex(index, Count() + 1), Held(std::move(item)));
    }

    /// Null when the list does not hold the item.
    TItem Extract(const E* item) {
        const int index = IndexOf(item);
        return index < 0 ? nullptr : Take(index);
    }

    /// Returns the index that the item had, or -1.
    int Remove(const E* item) {
        const int index = IndexOf(item);
        if (index >= 0)
            Delete(index);
        return index;
    }

    void Delete(int index) { Take(index); }
    void Delete(const E* item) { Remove(item); }
    void Clear() { FItems.clear(); }

    /// Empties the list and hands its elements over.
    [[nodiscard]] TItems ClearNoFree() { return std::exchange(FItems, {}); }

    void Exchange(int index1, int index2) {
        std::swap(FItems[CheckedListIndex(index1, Count())], FItems[CheckedListIndex(index2, Count())]);
    }

    bool CanMoveUp(const E* item) const { return IndexOf(item) > 0; }
    bool CanMoveDown(const E* item) const { return IndexOf(item) < Count() - 1; }
    void MoveUp(const E* item) { MoveBy(item, -1); }
    void MoveDown(const E* item) { MoveBy(item, 1); }

    void Sort() {
        if (OnCompare)
            std::ranges::stable_sort(FItems, [this](const auto& a, const auto& b) { return OnCompare(*a, *b) < 0; });
    }

    /// Copies the elements, not the events.
    void Assign(const TTypedObjectList& source) {
        TItems copies;
        for (const auto& item : source) {
            if constexpr (requires { item->Clone(); })
                copies.push_back(Held(item->Clone()));
            else
                copies.push_back(Held(std::make_unique<E>(*item)));
        }
        FItems = std::move(copies);
    }

    /// Each element reads a section of its own; they are numbered from 1, and the first that holds no key ends the list.
    void LoadFromIni(const TCustomIniFile& ini, const QString& sectionPrefix) {
        Clear();
        for (int number = 1;; ++number) {
            const QString section = sectionPrefix + QString::number(number);
            if (!ini.HoldsKeys(section))
                return;
            TItem item = OnCreateItemFromIni ? OnCreateItemFromIni() : nullptr;
            GetItem(Add(item ? std::move(item) : std::make_unique<E>()))->LoadFromIni(ini, section);
        }
    }

    void SaveToIni(TCustomIniFile& ini, const QString& sectionPrefix) const {
        EraseNumberedSections(ini, sectionPrefix);
        for (int i = 0; i < Count(); ++i)
            FItems[i]->SaveToIni(ini, sectionPrefix + QString::number(i + 1));
    }

    void LoadFromIni(const QString& iniFileName, const QString& sectionPrefix, TQivIniFormat format) {
        LoadFromIni(TQivIni(iniFileName, format), sectionPrefix);
    }

    void SaveToIni(const QString& iniFileName, const QString& sectionPrefix, TQivIniFormat format) const {
        TQivIni ini(iniFileName, format);
        SaveToIni(ini, sectionPrefix);
    }

    /// Negative, zero or positive as the first element sorts before, with or after the second.
    std::function<int(const E&, const E&)> OnCompare;
    /// May supply the element that LoadFromIni fills next.
    std::function<std::unique_ptr<E>()> OnCreateItemFromIni;

private:
    TItem Held(TItem item) const {
        item.get_deleter().Owns = FOwnsObjects;
        return item;
    }

    TItem Take(int index) {
        TItem item = std::move(FItems[CheckedListIndex(index, Count())]);
        FItems.erase(begin() + index);
        return item;
    }

    void MoveBy(const E* item, int step) {
        const int index = IndexOf(item);
        if (index >= 0 && IsListIndex(index + step, Count()))
            Exchange(index, index + step);
    }

    TItems FItems;
    bool FOwnsObjects = true;
};
