#include "foundation/settings/AutorunPolicy.h"

#include "platform/Registry.h"
#include "support/Test.h"

TEST(AutorunPolicy, ChangesOneBitAndKeepsTheFormOfTheValue) {
    const TRegistryKey key(rrCurrentUser, R"(Software\Microsoft\Windows\CurrentVersion\Policies\Explorer)");
    const QString name = "NoDriveTypeAutoRun";
    const TScriptedMessages messages;

    EXPECT_TRUE(IsAutorunEnabled(dtRemovable));
    EXPECT_TRUE(SetAutorunEnabled(dtFixed, false, false));
    EXPECT_EQ(RegReadIntegerDef(key, name, 0), 157);

    key.Write(name, QByteArray::fromHex("9d000001"));
    EXPECT_TRUE(SetAutorunEnabled(dtFixed, true, true));
    EXPECT_TRUE(key.Read(name) == TRegistryValue(QByteArray::fromHex("95000001")));

    key.Write(name, QString("255"));
    EXPECT_FALSE(SetAutorunEnabled(dtFixed, false, true));
    EXPECT_TRUE(key.Read(name) == TRegistryValue(QString("255")));
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("Autorun erfolgreich aktiviert."), HasText("konnte nicht deaktiviert werden")));
}
