#include "player/util/Lookups.h"

#include "foundation/text/Affixes.h"

#include <algorithm>

int IndexOfInteger(const QList<int>& values, int value) {
    return int(values.indexOf(value));
}

int IndexOfListPrefix(const QStringList& lines, const QString& prefix) {
    const auto found = std::ranges::find_if(lines, [&](const QString& line) { return StrBeginsWith(line, prefix); });
    return found == lines.end() ? -1 : int(found - lines.begin());
}

QString GetPrefixedValue(const QStringList& lines, const QString& name, const QString& separator,
                         const QString& fallback) {
    const QString prefix = name + separator;
    const int index = IndexOfListPrefix(lines, prefix);
    return index < 0 ? fallback : lines[index].mid(prefix.size());
}
