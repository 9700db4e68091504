#include "toolkit/ui/ShortCut.h"
#include "support/Test.h"

TEST(ShortCut, ConvertsBothWays) {
    const std::pair<TShortCut, QString> keys[] = {
        {0, ""},
        {16467, "Ctrl+S"},
        {0x7B, "F12"},
        {0xE028, "Ctrl+Alt+Shift+Down"},
        {0x402E, "Ctrl+Del"},
        {0x22, "PgDown"},
        {0x40BD, "Ctrl+-"},
        {0x8039, "Alt+9"},
        {0x6F, "/"},
    };
    for (const auto& [shortCut, text] : keys) {
        EXPECT_EQ(ShortCutToKeySequence(shortCut).toString(), text);
        EXPECT_EQ(KeySequenceToShortCut(QKeySequence(text)), shortCut) << text;
    }
    EXPECT_TRUE(ShortCutToKeySequence(0x4000).isEmpty());
}
