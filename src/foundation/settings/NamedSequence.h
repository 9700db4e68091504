#pragma once

#include <QString>
#include <QVarLengthArray>

#include <list>
#include <unordered_map>

/// Items in the order in which they came, found and removed by their `Name` in constant time. Names ignore case
/// and may repeat; a name then stands for the first item that has it.
template <typename TItem>
class TNamedSequence {
public:
    TNamedSequence() = default;
    TNamedSequence(TNamedSequence&&) = default;
    TNamedSequence& operator=(TNamedSequence&&) = default;

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    const TItem* Find(const QString& name) const { return First(name); }
    TItem* Find(const QString& name) { return First(name); }

    TItem& Append(TItem item) {
        const auto place = FItems.insert(FItems.end(), std::move(item));
        FPlaces[place->Name.toCaseFolded()].append(place);
        return *place;
    }

    TItem& FindOrAppend(const QString& name) {
        TItem* item = Find(name);
        return item ? *item : Append({name});
    }

    void Remove(const QString& name) {
        const auto found = FPlaces.find(name.toCaseFolded());
        if (found == FPlaces.end())
            return;
        FItems.erase(found->second.first());
        found->second.remove(0);
        if (found->second.isEmpty())
            FPlaces.erase(found);
    }

private:
    TItem* First(const QString& name) const {
        const auto found = FPlaces.find(name.toCaseFolded());
        return found == FPlaces.end() ? nullptr : &*found->second.first();
    }

    std::list<TItem> FItems;
    std::unordered_map<QString, QVarLengthArray<typename std::list<TItem>::iterator, 1>> FPlaces;
};
