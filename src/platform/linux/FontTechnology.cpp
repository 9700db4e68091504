#include "platform/FontTechnology.h"

#include <QString>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

struct TFcPatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};

using TFcPattern = std::unique_ptr<FcPattern, TFcPatternFree>;

/// The format of the file that fontconfig draws the family from, such as "TrueType", "CFF" or "PCF". Like Windows,
/// it draws a name that no font has with another font.
QString FileFormat(const QString& family) {
    TFcPattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const TFcPattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* format = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FONTFORMAT, 0, &format) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(format));
}

} // namespace

TFontTechnology FontTechnology(const QString& family) {
    const QString format = FileFormat(family);
    // Windows reports PostScript outlines, in Type 1 or in CFF, as it does a printer's fonts.
    if (format == u"Type 1" || format == u"CFF")
        return {.Vector = true, .Device = true};
    if (format == u"TrueType")
        return {.Vector = true};
    return {};
}
