#pragma once

#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

// How a text of several lines lives in a slot that holds only one.

inline QString TextToCommaText(QStringView text) {
    return ToCommaText(TextToLines(text));
}

/// No line break follows the last item.
inline QString CommaTextToText(QStringView commaText) {
    return FromCommaText(commaText).join(CRLF);
}
