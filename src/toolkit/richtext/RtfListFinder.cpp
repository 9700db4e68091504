#include "toolkit/richtext/RtfListFinder.h"

#include <QRegularExpression>

namespace {

using TStyle = QTextListFormat::Style;

QString Letters(int number) {
    constexpr int Alphabet = 26;
    QString text;
    for (; number > 0; number = (number - 1) / Alphabet)
        text.prepend(QChar(u'a' + (number - 1) % Alphabet));
    return text;
}

QString Roman(int number) {
    static constexpr std::pair<int, const char*> Signs[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString text;
    for (const auto& [value, sign] : Signs)
        for (; number >= value; number -= value)
            text += sign;
    return text;
}

/// The symbol fonts keep their bullets at letters and in the private range.
TStyle BulletStyle(QChar bullet) {
    if (QStringView(u"◦○o").contains(bullet))
        return QTextListFormat::ListCircle;
    return QStringView(u"▪■§\uF0A7").contains(bullet) ? QTextListFormat::ListSquare : QTextListFormat::ListDisc;
}

/// The format of a numbered list that starts with this marker.
std::optional<QTextListFormat> NumberingFrom(const QString& marker) {
    static const QRegularExpression first(R"(^(\(?)([1aAiI])([.)])$)");
    static const QMap<QString, TStyle> styles = {{"1", QTextListFormat::ListDecimal},
                                                 {"a", QTextListFormat::ListLowerAlpha},
                                                 {"A", QTextListFormat::ListUpperAlpha},
                                                 {"i", QTextListFormat::ListLowerRoman},
                                                 {"I", QTextListFormat::ListUpperRoman}};
    const QRegularExpressionMatch match = first.match(marker);
    if (!match.hasMatch())
        return std::nullopt;
    QTextListFormat format;
    format.setStyle(styles[match.captured(2)]);
    if (match.capturedLength(1) > 0)
        format.setNumberPrefix(match.captured(1));
    if (match.captured(3) != u".")
        format.setNumberSuffix(match.captured(3));
    return format;
}

} // namespace

bool TRtfListFinder::IsBullet(const QString& marker) {
    return marker.size() == 1 && (marker == u"o" || !marker.front().isLetterOrNumber());
}

std::optional<int> TRtfListFinder::ListFor(const QString& marker, int level) {
    std::optional<QTextListFormat> fresh = NumberingFrom(marker);
    if (IsBullet(marker))
        fresh.emplace().setStyle(BulletStyle(marker.front()));

    if (const auto open = FOpenLists.find(level); open != FOpenLists.end()) {
        const QTextListFormat& format = Lists[open->Index];
        if (IsBullet(marker) ? format.style() == fresh->style() : marker == ListMarker(format, open->Items + 1)) {
            ++open->Items;
            return open->Index;
        }
    }
    if (!fresh)
        return std::nullopt;
    fresh->setIndent(level);
    return Start(*fresh);
}

int TRtfListFinder::Start(const QTextListFormat& format) {
    const int index = int(Lists.size());
    Lists.push_back(format);
    FOpenLists[format.indent()] = {index, 1};
    return index;
}

QString ListMarker(const QTextListFormat& format, int number) {
    const auto framed = [&](const QString& text) -> QString {
        return format.numberPrefix() + text +
               (format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : ".");
    };
    switch (format.style()) {
    case QTextListFormat::ListDecimal:
        return framed(QString::number(number));
    case QTextListFormat::ListLowerAlpha:
        return framed(Letters(number));
    case QTextListFormat::ListUpperAlpha:
        return framed(Letters(number).toUpper());
    case QTextListFormat::ListLowerRoman:
        return framed(Roman(number));
    case QTextListFormat::ListUpperRoman:
        return framed(Roman(number).toUpper());
    case QTextListFormat::ListCircle:
        return "◦";
    case QTextListFormat::ListSquare:
        return "▪";
    default:
        return "•";
    }
}
