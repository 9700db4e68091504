#pragma once

#include "toolkit/graphics/Color.h"

#include <QString>

#include <optional>

// The rich-text string: formatted text in a slot that may also hold plain text. It is a marker, optionally "_C" and
// a background colour, then "_T=" and the document's stored form as comma text.

/// What a rich-text string holds.
struct TRVFString {
    QString CommaText;
    /// None when the header names no valid colour.
    std::optional<TColor> Color;

    /// The document's stored form.
    QString Rvf() const;
};

/// clNone leaves the colour out.
QString RVFStringHeader(TColor color);
QString ToRVFString(const QString& rvf, TColor color = clNone);

bool IsRVFString(QStringView value);

/// None for plain text.
std::optional<TRVFString> StripRVFStringHeader(QStringView value);
