#pragma once

#include "toolkit/graphics/Font.h"
#include "toolkit/richtext/RichDocument.h"

#include <optional>

/// The one look of a menu text that is plain.
struct TPlainLook {
    Q_GADGET
public:
    enum TRVAlignment { rvaLeft, rvaRight, rvaCenter, rvaJustify };
    Q_ENUM(TRVAlignment)

    /// Without one, the default font of a document.
    std::optional<TFont> Font;
    /// In percent; below 100 the spacing stays as it is.
    int LineSpacing = -1;
    TRVAlignment Alignment = rvaLeft;
};

using TRVAlignment = TPlainLook::TRVAlignment;
using enum TPlainLook::TRVAlignment;

/// Makes the look the document's base style. Text and paragraphs that had the old one follow.
void ResetRVStyle(TRichDocument& document, const TPlainLook& look = {});

/// All text gets the font's name and size.
void ApplyFontToStyles(TRichDocument& document, const TFont& font);

/// Gives all text the look, also in tables. Links, list markers and pictures stay; nothing can be undone afterwards.
void MakeMemoPlain(TRichDocument& document, const TPlainLook& look);
