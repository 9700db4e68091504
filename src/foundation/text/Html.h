#pragma once

#include <QString>

/// Plain text as HTML. `replaceSpecial` escapes & < > and the double quote, and `convertBreaks` turns CR LF into
/// <br>. Every character beyond Latin-1, or with `asciiOnly` beyond ASCII, becomes a numeric reference.
QString StrToHtml(const QString& text, bool replaceSpecial, bool convertBreaks, bool asciiOnly);
