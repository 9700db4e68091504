#include "foundation/system/Clipboard.h"
#include "support/Test.h"

#include <QClipboard>

TEST(Clipboard, HoldsOnlyWhatWasSetLast) {
    SetClipboardTextAndPlain("Bool", "1€", "Ja");
    EXPECT_EQ(GetClipboardUnicodeText("Bool"), "1€");
    EXPECT_EQ(QApplication::clipboard()->text(), "Ja");

    SetClipboardUnicodeText("Tree", "");
    EXPECT_EQ(GetClipboardUnicodeText("Tree"), "");
    EXPECT_EQ(GetClipboardUnicodeText("Bool"), std::nullopt);
    EXPECT_EQ(QApplication::clipboard()->text(), "");
}

TEST(Clipboard, StreamsAreAppendedAndTextsEndAtTheirZero) {
    const QByteArray block("\x80x\0\0padding", 11);
    StreamSaveToClipboard("Objects", block);
    QByteArray stream = "head";
    StreamLoadFromClipboard("Other", stream);
    StreamLoadFromClipboard("Objects", stream);
    EXPECT_EQ(stream, "head" + block);
    EXPECT_EQ(GetClipboardAnsiText("Objects"), "€x");
    EXPECT_EQ(GetClipboardUnicodeText("Objects"), QString(QChar(0x7880)));
}
