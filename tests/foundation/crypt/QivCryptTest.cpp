#include "foundation/crypt/QivCrypt.h"
#include "foundation/crypt/IniCrypt.h"
#include "foundation/crypt/Whirlpool0.h"
#include "foundation/settings/QivIni.h"
#include "support/Test.h"
#include "toolkit/Exception.h"

TEST(Whirlpool0, GivesThePublishedDigests) {
    EXPECT_EQ(Whirlpool0("").toHex(), "b3e1ab6eaf640a34f784593f2074416accd3b8e62c620175fca0997b1ba23473"
                                      "39aa0d79e754c308209ea36811dfa40c1c32f1a2b9004725d987d3635165d3c8");
    EXPECT_EQ(Whirlpool0("The quick brown fox jumps over the lazy dog").toHex(),
              "4f8f5cb531e3d49a61cf417cd133792ccfa501fd8da53ee368fed20e5fe0248c"
              "3a0b64f98a6533cee1da614c3a8ddec791ff05fee6d971d57c1348320f4eb42d");
}

TEST(QivCrypt, GivesTheKnownAnswers) {
    const std::pair<QString, QString> answers[] = {
        {"", "AAECAwQFBgcICQoLDA0OD0kezNvyBYNIicnhL5F59t4="},
        {"geheim1", "AAECAwQFBgcICQoLDA0ODy5d5ZAAJwqqujuLLT0mUb5OqeVSqGmy1L+EqDTmCw=="},
        {"Passwort", "AAECAwQFBgcICQoLDA0ODzK9Fz8tklXg+Hznxo7kidry0vOMDl3leYm5rC2lFfOz"},
        {"Größe: 12 €!", "AAECAwQFBgcICQoLDA0OD2dN1H0I2PfwNtO8CSNmVJwHSLte8/H19p9prU1NP0D3oi2X/PGMUlI="},
    };
    const QByteArray salt = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    for (const auto& [text, stored] : answers) {
        EXPECT_EQ(EncryptString(text, "Schluessel12", cfBase64, salt), stored);
        EXPECT_EQ(DecryptStringBase64(stored, "Schluessel12"), text);
    }
}

TEST(QivCrypt, DrawsAFreshSaltEachTime) {
    const QString text = "A text that fills several blocks and a tail";
    const QString stored = EncryptStringBase64(text, "key");
    EXPECT_NE(stored, EncryptStringBase64(text, "key"));
    EXPECT_EQ(DecryptStringBase64(stored, "key"), text);
}

TEST(QivCrypt, RefusesWrongKeysAndDamagedTexts) {
    const QByteArray good = QByteArray::fromBase64(EncryptStringBase64("geheim", "key").toLatin1());
    QByteArray changed = good;
    changed[20] = char(~changed[20]);
    for (const QByteArray& bad : {changed, good.chopped(1), good.first(31), QByteArray()})
        EXPECT_THAT([&] { DecryptStringBase64(bad.toBase64(), "key"); },
                    testing::ThrowsMessage<EReadError>(testing::StrEq("Invalid data")));
    EXPECT_THROW(DecryptStringBase64(good.toBase64(), "Key"), EReadError);
}

TEST(QivCrypt, SettingsHoldEmptyValuesEmptyAndOthersEncrypted) {
    const TTempDir folder;
    TQivIni ini(folder / "Settings.ini", sifUnicode);
    WriteIniCrypted(ini, "FTP", "Empty", "key", "");
    WriteIniCrypted(ini, "FTP", "Pass", "key", "geheim");

    EXPECT_EQ(ini.ReadString("FTP", "Empty", "missing"), "");
    EXPECT_EQ(ReadIniFileCrypted(ini, "FTP", "Empty", "fallback", "key"), "fallback");
    EXPECT_EQ(DecryptStringBase64(ini.ReadString("FTP", "Pass"), "key"), "geheim");
    EXPECT_EQ(ReadIniCrypted(ini, "FTP", "Pass", "key"), "geheim");
}
