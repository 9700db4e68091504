#include "foundation/text/Versions.h"

#include "toolkit/text/Text.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

/// Letters count from -26 to -1; a zero, like a missing part, ranks below them all.
constexpr int ZeroRank = -200;

int RankOf(const QString& part) {
    bool isNumber = false;
    const int number = part.toInt(&isNumber);
    if (!isNumber)
        return part.front().unicode() - (u'z' + 1);
    return number == 0 ? ZeroRank : number;
}

std::vector<int> RanksOf(const QString& version) {
    static const QRegularExpression endOfPart(R"(\.|(?<=[0-9])(?=[^0-9.]))");
    std::vector<int> ranks;
    for (const QString& part : version.toLower().split(endOfPart)) {
        if (const QString trimmed = Trim(part); !trimmed.isEmpty())
            ranks.push_back(RankOf(trimmed));
    }
    return ranks;
}

} // namespace

bool VersionLess(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return !b.isEmpty();

    std::vector<int> left = RanksOf(a);
    std::vector<int> right = RanksOf(b);
    const size_t count = std::max(left.size(), right.size());
    left.resize(count, ZeroRank);
    right.resize(count, ZeroRank);
    return left < right;
}
