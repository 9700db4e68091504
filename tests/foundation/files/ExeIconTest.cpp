#include "foundation/files/ExeIcon.h"

#include "support/Test.h"
#include "support/WindowsProgram.h"
#include "toolkit/Exception.h"
#include "toolkit/io/ByteReader.h"

#include <QRegularExpression>

namespace {

/// Each image is an empty bitmap header, filled up to its size with one letter.
QByteArray IconWith(const QList<quint32>& sizes) {
    QByteArray directory("\0\0\1\0", 4), images;
    AppendLittleEndian(directory, quint16(sizes.size()));
    for (const quint32 size : sizes) {
        directory += QByteArray("\x10\x10\0\0\1\0\x20\0", 8);
        AppendLittleEndian(directory, size);
        AppendLittleEndian(directory, quint32(6 + 16 * sizes.size() + images.size()));
        images += QByteArray("\x28").leftJustified(40, '\0').leftJustified(size, char('a' + size % 26));
    }
    return directory + images;
}

class ExeIcon : public testing::Test {
protected:
    QByteArray Run(const QString& program, const QStringList& arguments) const {
        return RunTool(Dir, program, arguments);
    }

    QString LinkProgram(const QByteArray& iconName = "MAINICON") const {
        return LinkWindowsProgram(Dir, IconWith({100, 101, 102, 103}), iconName);
    }

    /// The message of a replacement that has to fail without touching the program.
    QString Refusal(const QByteArray& icon) const {
        const QByteArray before = Dir.Read("player.exe");
        try {
            ReplaceExeIcon(Dir / "player.exe", Dir.Write("new.ico", icon));
        } catch (const Exception& error) {
            EXPECT_TRUE(Dir.Read("player.exe") == before);
            return error.Message();
        }
        return {};
    }

    TTempDir Dir;
};

} // namespace

TEST_F(ExeIcon, ReplacesTheImagesAndKeepsTheRestOfTheProgram) {
    const QString program = LinkProgram();
    const auto relocationsAndSymbols = [&] {
        const QByteArray headers = Run("x86_64-w64-mingw32-objdump", {"-p", "player.exe"});
        const QString fixups = QString(headers).split(u'\n').filter("DIR64").join(u'\n');
        EXPECT_NE(fixups, "");
        return fixups + Run("x86_64-w64-mingw32-nm", {"player.exe"});
    };
    const QString before = relocationsAndSymbols();

    // First a file of exactly the greatest size, which makes the section grow, then a small one.
    for (const QByteArray& icon : {IconWith({200, 301, (1 << 20) - 555}), IconWith({200, 301, 402})}) {
        ReplaceExeIcon(program, Dir.Write("new.ico", icon));

        QString listing = Run("wrestool", {"-l", "player.exe"});
        EXPECT_EQ(listing.remove(QRegularExpression(R"( \[.*\])")), "--type=3 --name=1 --language=1033\n"
                                                                    "--type=3 --name=2 --language=1033\n"
                                                                    "--type=3 --name=3 --language=1033\n"
                                                                    "--type=10 --name='NOTES' --language=1031\n"
                                                                    "--type=14 --name='MAINICON' --language=1033\n");
        EXPECT_TRUE(Run("wrestool", {"-x", "-t14", "player.exe"}).startsWith(icon));
        EXPECT_EQ(Run("wrestool", {"-x", "--raw", "-t10", "player.exe"}), "kept");
        EXPECT_EQ(relocationsAndSymbols(), before);
    }
}

TEST_F(ExeIcon, RefusesBadIconFiles) {
    LinkProgram();
    const QByteArray good = IconWith({100, 100});
    const QByteArray invalid[] = {good.first(5), "MZ" + good.mid(2), good.first(30), good.chopped(1), IconWith({})};
    for (const QByteArray& icon : invalid)
        EXPECT_EQ(Refusal(icon), "Icon file is invalid.");
    EXPECT_EQ(Refusal(good.leftJustified((1 << 20) + 1)), "Icon file is too large.");
}

TEST_F(ExeIcon, RefusesAProgramWithoutTheMainIconOrOfAnotherSystem) {
    LinkProgram("OTHER");
    EXPECT_THAT(Refusal(IconWith({100})), HasText("FindResource failed (1). "));
    Dir.Write("player.exe", "\177ELF");
    EXPECT_THAT(Refusal(IconWith({100})), HasText("BeginUpdateResource failed (1). "));
}

TEST_F(ExeIcon, SurvivesADamagedProgram) {
    LinkProgram();
    const QByteArray program = Dir.Read("player.exe");
    const qsizetype headers = program.indexOf("PE");
    const qsizetype tables = program.indexOf(QByteArrayView("M\0A\0I\0N", 7)) / 512 * 512;
    for (const qsizetype start : {headers, tables}) {
        for (qsizetype offset = start + 3; offset < start + 480; offset += 4) {
            Dir.Write("player.exe", QByteArray(program).replace(offset, 1, "\xFF"));
            Refusal(IconWith({100}));
        }
    }
}
