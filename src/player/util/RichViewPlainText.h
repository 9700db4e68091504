#pragma once

#include "toolkit/richtext/RichDocument.h"

/// The paragraphs with CR LF between them; pictures leave nothing behind.
inline QString RichViewPlainText(const TRichDocument& document) {
    return document.PlainText();
}
