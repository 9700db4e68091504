#include "foundation/text/FileFilters.h"

#include "foundation/text/Split.h"

TStringStrList FilterToStringPairs(const QString& filter, bool addMask) {
    const QStringList parts = SplitByChar(filter, u'|');
    TStringStrList pairs;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const QString& mask = parts[i + 1];
        if (name.endsWith(u')') && !addMask)
            name = SplitAtText(name, " (").Left;
        else if (!name.endsWith(u')') && addMask)
            name += " (" + mask + u')';
        pairs.Add(name, mask);
    }
    return pairs;
}
