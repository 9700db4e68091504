#pragma once

#include <QStringList>

#include <algorithm>

// Routines for lists. Those for texts ignore case; an index counts from 0, and -1 means "not found".

int IndexOfTextInArray(const QStringList& items, const QString& text);

/// The first line whose text after its first "=" is `value`.
int IndexOfValueText(const QStringList& lines, const QString& value);

QString GetStringDef(const QStringList& items, int index, const QString& fallback = {});

/// The index of the new item, or -1 when the list has it already.
int AddUniqueString(QStringList& items, const QString& text);

/// These tell whether they deleted anything. The first deletes one item at most.
bool DeleteStringStartingWith(QStringList& items, const QString& prefix);
bool DeleteStringsFoundIn(QStringList& items, const QStringList& other);

/// Appends its occurrence number to every repeated item: Name, Name2, Name3.
void NumberDuplicates(QStringList& items, bool skipEmpty, const QString& separator = {});

/// Deletes the objects and leaves their pointers in the list.
template <typename List>
void FreeListObjects(const List& objects) {
    qDeleteAll(objects);
}

/// Sorts the items `left` to `right`, both included, by a comparison that answers below, at or above 0.
template <typename List, typename Compare>
void QuickSortPointers(List& items, int left, int right, Compare compare) {
    if (left < right)
        std::sort(items.begin() + left, items.begin() + right + 1,
                  [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
}
