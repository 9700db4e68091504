#include "designer/dialogs/FontList.h"
#include "platform/FontTechnology.h"

#include "support/Test.h"

TEST(FontTechnology, TellsOutlinesOfBothKindsFromBitmapsAndMissingFonts) {
    struct TCase {
        const char* Family;
        TFontType Type;
    };
    // The installed fonts come in TrueType, in CFF and in Type 1, the latter two as Windows shows PostScript fonts.
    for (const auto& [family, type] : {TCase{"DejaVu Sans", ftTrueType},
                                       {"liberation serif", ftTrueType},
                                       {"C059", ftType1},
                                       {"Nimbus Mono PS", ftType1},
                                       {"No Such Family", ftBitmap}}) {
        SCOPED_TRACE(family);
        EXPECT_EQ(FontTypeOf(FontTechnology(family)), type);
    }
}
