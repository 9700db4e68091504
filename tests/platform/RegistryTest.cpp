#include "platform/Registry.h"

#include "support/Test.h"

TEST(Registry, KeepsTypedValuesUnderNamesThatIgnoreCase) {
    const TRegistryKey key(rrCurrentUser, "\\Software\\Maker\\Tool\\");
    EXPECT_FALSE(key.Exists());
    ASSERT_TRUE(key.Write("Text", QString("Größe")));
    ASSERT_TRUE(key.Write("Number", 1));
    ASSERT_TRUE(key.Write("Bytes", QByteArray("\x95\0", 2)));
    ASSERT_TRUE(key.Write("NUMBER", -7));

    const TRegistryKey same(rrCurrentUser, "software\\MAKER\\tool");
    EXPECT_THAT(same.ValueNames(), ElementsAre("Text", "Number", "Bytes"));
    EXPECT_TRUE(same.Read("text") == TRegistryValue(QString("Größe")));
    EXPECT_TRUE(same.Read("number") == TRegistryValue(-7));
    EXPECT_TRUE(same.Read("bytes") == TRegistryValue(QByteArray("\x95\0", 2)));

    EXPECT_TRUE(same.DeleteValue("text"));
    EXPECT_FALSE(key.Read("Text"));
}

TEST(Registry, DeletesAKeyWithItsSubKeysAndNoNeighbour) {
    const TRegistryKey maker(rrCurrentUser, "Software\\Maker");
    for (const char* path : {"Tool\\A\\Deep", "Tool\\B", "Toolbox"})
        ASSERT_TRUE(maker.SubKey(path).Create());
    EXPECT_THAT(maker.SubKeyNames(), ElementsAre("Tool", "Toolbox"));

    EXPECT_TRUE(maker.SubKey("tool").Delete());
    EXPECT_THAT(maker.SubKeyNames(), ElementsAre("Toolbox"));
    EXPECT_FALSE(maker.SubKey("Tool\\A").Exists());
}

TEST(Registry, TheMachineHiveNeverOpens) {
    ASSERT_TRUE(TRegistryKey(rrCurrentUser, "Software").Write("a", 1));
    const TRegistryKey machine(rrLocalMachine, "Software");
    EXPECT_FALSE(machine.Create());
    EXPECT_FALSE(machine.Read("a"));
}
