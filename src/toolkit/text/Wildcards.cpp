#include "toolkit/text/Wildcards.h"

bool FitsWildcards(QStringView text, QStringView mask, QChar anyChar, QChar oneChar) {
    const auto fits = [&](QChar wanted, QChar c) {
        return (wanted == oneChar && !oneChar.isNull()) || wanted.toCaseFolded() == c.toCaseFolded();
    };
    // After a mismatch the last run takes one more character; earlier runs never need to.
    qsizetype inMask = 0;
    qsizetype inText = 0;
    qsizetype afterLastRun = -1;
    qsizetype endOfRun = 0;
    while (inText < text.size()) {
        if (inMask < mask.size() && mask[inMask] == anyChar) {
            afterLastRun = ++inMask;
            endOfRun = inText;
        } else if (inMask < mask.size() && fits(mask[inMask], text[inText])) {
            ++inMask;
            ++inText;
        } else if (afterLastRun >= 0) {
            inMask = afterLastRun;
            inText = ++endOfRun;
        } else {
            return false;
        }
    }
    return mask.sliced(inMask).count(anyChar) == mask.size() - inMask;
}
