#pragma once

#include <QStringList>

// Small searches in lists. Texts are compared without regard to case, and -1 means "not found".

/// False when the list has the item already.
template <typename T>
bool AddUniqueToList(QList<T*>& list, std::type_identity_t<T*> item) {
    if (list.contains(item))
        return false;
    list.append(item);
    return true;
}

int IndexOfInteger(const QList<int>& values, int value);
int IndexOfListPrefix(const QStringList& lines, const QString& prefix);

/// The rest of the first line that begins with the name and the separator.
QString GetPrefixedValue(const QStringList& lines, const QString& name, const QString& separator,
                         const QString& fallback = {});
