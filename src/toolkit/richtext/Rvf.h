#pragma once

#include "toolkit/richtext/RichContent.h"

// The stored form of formatted text, as properties, rich-text strings and ".rvf" files hold it: "JIXDOC1:" and the
// Base64 of well-formed UTF-8 HTML. It has no blank, comma or control character, so it passes through XML, comma
// text and CSV unharmed. Qt's own HTML conversion is not used, because it neither returns every format unchanged
// nor bounds what it builds.

/// The empty text is an empty content. Throws EReadError.
TRichContent ReadRvf(QStringView rvf);

QString WriteRvf(const TRichContent& content);

inline constexpr QStringView RvfSignature = u"JIXDOC1:";
