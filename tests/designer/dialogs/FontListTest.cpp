#include "designer/dialogs/FontList.h"

#include "support/Test.h"

TEST(FontList, TellsPostScriptFontsFromTrueTypeFonts) {
    struct TCase {
        const char* Family;
        TFontType Type;
    };
    // The installed fonts come in TrueType, in CFF and in Type 1, the latter two as Windows shows PostScript fonts.
    for (const auto& [family, type] : {TCase{"DejaVu Sans", ftTrueType},
                                       {"liberation serif", ftTrueType},
                                       {"DejaVu Sans Condensed", ftTrueType},
                                       {"C059", ftType1},
                                       {"Nimbus Mono PS", ftType1}}) {
        SCOPED_TRACE(family);
        EXPECT_EQ(GetFontInfo(family).FontType, type);
    }
}
