#pragma once

#include "toolkit/components/StreamValue.h"

// The text encoding of a component stream: "object Name: Class", "Property = value" lines, nested objects, "end".

/// Every top-level object of the text. Throws EReadError, which names the line.
std::vector<TStreamObject> ParseTextObjects(QStringView text);

/// Plain ASCII apart from names, with CR LF after every line.
QString FormatTextObject(const TStreamObject& object);
