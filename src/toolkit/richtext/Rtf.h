#pragma once

#include "toolkit/richtext/RichContent.h"

/// Reads fonts, colours, character and paragraph formats, lists, tables, links and PNG and JPEG pictures; a table
/// inside a table becomes lines of its cell. Unknown groups are skipped. Throws EReadError.
TRichContent ReadRtf(const QByteArray& rtf);

QByteArray WriteRtf(const TRichContent& content);

inline constexpr double TwipsPerPixel = 15;

/// The line spacing that RTF calls single.
inline constexpr double RtfSingleSpacing = 240;

/// How far one level of a list or of a paragraph's indent moves the text: QTextDocument's indent width.
inline constexpr double IndentPixels = 40;
