#include "support/FileSizeLimit.h"
#include "support/Test.h"
#include "toolkit/zip/Unzip.h"
#include "toolkit/zip/ZipWriter.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

/// Several chunks long, and no whole number of cipher blocks.
QByteArray LongText() {
    QRandomGenerator random(1);
    QByteArray text;
    while (text.size() < 900'000)
        text += QByteArray::number(random.generate());
    return text.first(899'999);
}

class Zip : public testing::Test {
protected:
    void Pack(const QList<std::pair<QString, QByteArray>>& members, const QString& password = {}) const {
        TZipWriter writer;
        writer.Password = password;
        for (const auto& [name, content] : members)
            writer.AddBytes(name, content);
        writer.Write(Archive);
    }

    TUnzipResult Unpack(const TUnzipEvents& events = {}, const QString& password = {}) const {
        TZipReader reader(Archive, password);
        return Unzip(reader, Out / "dest", events);
    }

    /// Changes the archive's bytes; `directory` is where its last directory entry starts.
    void Patch(const std::function<void(QByteArray& bytes, qsizetype directory)>& change) const {
        QByteArray bytes = Work.Read("test.zip");
        change(bytes, bytes.lastIndexOf("PK\1\2"));
        Work.Write("test.zip", bytes);
    }

    bool RunTool(const QString& command) const {
        QProcess process;
        process.setWorkingDirectory(Work.Path());
        process.startCommand(command);
        return process.waitForFinished(-1) && process.exitCode() == 0;
    }

    TTempDir Work;
    TTempDir Out;
    QString Archive = Work / "test.zip";
};

} // namespace

TEST_F(Zip, SevenZipOpensWhatWeWrite) {
    for (const QString password : {"", "secret"}) {
        Pack({{"Sub\\long.txt", LongText()}, {"empty", ""}, {"short", "x"}}, password);
        ASSERT_TRUE(RunTool("7z x -y -oseven test.zip -p" + (password.isEmpty() ? "unused" : password)));
        EXPECT_TRUE(Work.Read("seven/Sub/long.txt") == LongText());
        EXPECT_EQ(Work.Read("seven/short"), "x");
        EXPECT_EQ(RunTool("7z t -pwrong test.zip"), password.isEmpty());
    }
}

TEST_F(Zip, ContentInPiecesComesOutWhole) {
    const QByteArray text = LongText();
    const QByteArrayList pieces{text.first(5), {}, text.sliced(5, 300'000), {}, text.sliced(300'005)};
    for (const QString password : {"", "secret"}) {
        TZipWriter writer;
        writer.Password = password;
        writer.AddBytes("long", pieces);
        writer.AddBytes("none", QByteArrayList{});
        writer.Write(Archive);
        TZipReader reader(Archive, password);
        EXPECT_TRUE(reader.Read("long") == text);
        EXPECT_EQ(reader.Read("none"), "");
    }
}

TEST_F(Zip, WeOpenWhatOthersWrite) {
    Work.Write("in/long.txt", LongText());
    Work.Write("in/empty");
    for (const QString command : {"zip -r", "zip -r -fz", "zip -r -P secret", "7z a -tzip",
                                  "7z a -tzip -mem=AES256 -psecret", "7z a -tzip -mx0 -mem=AES128 -psecret"}) {
        SCOPED_TRACE(command);
        QFile::remove(Archive);
        ASSERT_TRUE(RunTool(command + " test.zip in"));
        const TUnzipResult result = Unpack({}, "secret");
        EXPECT_TRUE(result.Complete());
        EXPECT_EQ(result.Extracted, 2);
        EXPECT_TRUE(Out.Read("dest/in/long.txt") == LongText());
    }
}

TEST_F(Zip, FindsMembersByEitherSeparatorInAnyCase) {
    Pack({{"Größe\\A.txt", "a"}}, "Paßwort€");
    TZipReader reader(Archive, "Paßwort€");
    EXPECT_EQ(reader.Members().at(0).Name, "Größe/A.txt");
    EXPECT_EQ(reader.Read("grÖße\\a.TXT"), "a");
    EXPECT_THROW(reader.Read("missing"), EZipError);

    Pack({});
    EXPECT_THAT(TZipReader(Archive).Members(), IsEmpty());
}

TEST_F(Zip, KeepsTimesAndExecuteBits) {
    const QDateTime time(QDate(2020, 2, 3), QTime(4, 5, 6));
    QFile program(Work.Write("run", "#!/bin/sh"));
    ASSERT_TRUE(program.open(QIODevice::Append) && program.setFileTime(time, QFile::FileModificationTime));
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    TZipWriter writer;
    writer.AddFile("run", program.fileName());
    writer.AddBytes("text", "");
    EXPECT_THROW(writer.AddBytes("text", ""), EZipError);
    EXPECT_THROW(writer.AddFile("gone", Work / "gone"), EInOutError);
    writer.Write(Archive);

    Unpack();
    EXPECT_EQ(QFileInfo(Out / "dest/run").lastModified(), time);
    EXPECT_TRUE(QFileInfo(Out / "dest/run").permission(QFile::ExeOwner));
    EXPECT_FALSE(QFileInfo(Out / "dest/text").permission(QFile::ExeOwner));
}

TEST_F(Zip, CancelledOrFailedWritingKeepsTheOldFile) {
    Work.Write("test.zip", "old");
    TZipWriter writer;
    writer.AddFile("long", Work.Write("long", LongText()));
    writer.OnProgress = [](const TZipProgress& progress) { return progress.OverallPercent() < 50; };
    EXPECT_FALSE(writer.Write(Archive));

    QFile::remove(Work / "long");
    EXPECT_THROW(writer.Write(Archive), EInOutError);
    EXPECT_THAT(Work.Files(), ElementsAre("test.zip"));
    EXPECT_EQ(Work.Read("test.zip"), "old");
}

TEST_F(Zip, SaysInGermanWhyWritingFailed) {
    TZipWriter writer;
    writer.AddBytes("long", LongText());
    const TFileSizeLimit limit(1000);
    try {
        writer.Write(Archive);
        ADD_FAILURE();
    } catch (const EZipError& error) {
        EXPECT_STREQ(error.what(),
                     "Das Archiv kann nicht geschrieben werden. Die Datei ist zu groß für den Datenträger.");
    }
}

TEST_F(Zip, RefusesEntriesThatLeaveTheDestination) {
    for (QByteArray name : {"../x", "..\\x", "/x", "\\x", "C:\\x", "C:x", "a/../../x", "."}) {
        SCOPED_TRACE(name.constData());
        // The writer would turn the backslashes round.
        const QByteArray disguised = QByteArray(name).replace('\\', '#');
        Pack({{disguised, "evil"}});
        Patch([&](QByteArray& bytes, qsizetype) { bytes.replace(disguised, name); });
        EXPECT_EQ(Unpack().Failed, 1);
        EXPECT_THAT(Out.Files(), IsEmpty());
    }
}

TEST_F(Zip, NeitherMakesLinksNorFollowsThemOut) {
    Out.Write("dest/kept");
    const TTempDir outside;
    QFile::link(outside.Path(), Out / "dest/folder");
    QFile::link(outside / "new", Out / "dest/dangling");
    Pack({{"FOLDER/x", "evil"}, {"dangling", "evil"}, {"good", ""}});
    QFile::link("/", Work / "link");
    ASSERT_TRUE(RunTool("zip --symlinks test.zip link"));

    const TUnzipResult result = Unpack();
    EXPECT_THAT(result.FailedNames, ElementsAre("FOLDER/x", "dangling", "link"));
    EXPECT_EQ(result.Extracted, 1);
    EXPECT_THAT(outside.Files(), IsEmpty());
}

TEST_F(Zip, AsksBeforeOverwritingAFileOfAnyCase) {
    Out.Write("dest/Sub/Keep", "old");
    Out.Write("dest/Sub/Replace", "old");
    Pack({{"sub/keep", "new"}, {"sub/replace", "new"}});
    const TUnzipResult result = Unpack({.OnConfirmOverwrite = [](auto& path) { return path.endsWith("Replace"); }});
    EXPECT_EQ(result.Skipped, 1);
    EXPECT_THAT(Out.Files(), SizeIs(2));
    EXPECT_EQ(Out.Read("dest/Sub/Keep"), "old");
    EXPECT_EQ(Out.Read("dest/Sub/Replace"), "new");
}

TEST_F(Zip, CancellingLeavesNoPartialFile) {
    Pack({{"a", "a"}, {"b", LongText()}, {"c", "c"}});
    EXPECT_TRUE(Unpack({.OnProgress = [](auto& progress) { return progress.OverallPercent() < 50; }}).Cancelled);
    EXPECT_THAT(Out.Files(), ElementsAre("dest/a"));
}

TEST_F(Zip, AsksForThePasswordUntilItFitsOrIsRefused) {
    Pack({{"a", "a"}, {"b", "b"}}, "secret");
    EXPECT_EQ(Unpack().Failed, 2);
    EXPECT_TRUE(Unpack({.OnPassword = [](auto&) { return std::nullopt; }}).Cancelled);
    EXPECT_THAT(Out.Files(), IsEmpty());

    QStringList typed = {"", "wrong", "secret"};
    EXPECT_EQ(Unpack({.OnPassword = [&](auto&) { return typed.takeFirst(); }}, "stored").Extracted, 2);
}

TEST_F(Zip, APasswordThatOnlyPassesTheVerifierIsStillWrong) {
    // The verifier of the old cipher has one byte, so several of these get past it.
    Work.Write("a", "content");
    ASSERT_TRUE(RunTool("zip -P secret test.zip a"));
    TZipReader reader(Archive);
    for (int guess = 0; guess < 2000; ++guess) {
        reader.SetPassword(QString::number(guess));
        ASSERT_THROW(reader.Read("a"), EZipPassword);
    }
}

TEST_F(Zip, DamageIsReportedAndKeepsTheOldFile) {
    constexpr int SizeField = 24;
    const std::function<void(QByteArray&, qsizetype)> damages[] = {
        [](QByteArray& bytes, qsizetype directory) { bytes[directory / 2] ^= 1; },
        [](QByteArray& bytes, qsizetype directory) { qToLittleEndian<quint32>(10, &bytes[directory + SizeField]); },
        [](QByteArray& bytes, qsizetype directory) { qToLittleEndian(1u << 30, &bytes[directory + SizeField]); },
    };
    Out.Write("dest/a", "old");
    for (const QString password : {"", "secret"}) {
        for (const auto& damage : damages) {
            Pack({{"a", LongText()}}, password);
            Patch(damage);
            int prompts = 0;
            EXPECT_EQ(Unpack({.OnPassword = [&](auto&) { return ++prompts, password; }}, password).Failed, 1);
            EXPECT_EQ(prompts, password.isEmpty() ? 0 : 1);
            EXPECT_THAT(Out.Files(), SizeIs(1));
            EXPECT_EQ(Out.Read("dest/a"), "old");
        }
    }
}

TEST_F(Zip, RefusesAnUnknownEncryption) {
    constexpr int FlagsField = 8;
    constexpr char StrongEncryption = 0x41;
    Pack({{"a", "text"}});
    Patch([](QByteArray& bytes, qsizetype directory) { bytes[directory + FlagsField] = StrongEncryption; });
    EXPECT_THROW(TZipReader(Archive, "secret").Read("a"), EZipError);
}

TEST_F(Zip, ChecksTheAuthenticationCodeBehindIntactData) {
    Pack({{"a", LongText()}}, "secret");
    Patch([](QByteArray& bytes, qsizetype directory) { bytes[directory - 1] ^= 1; });
    EXPECT_EQ(Unpack({}, "secret").Failed, 1);
}

TEST_F(Zip, ATruncatedArchiveDoesNotOpen) {
    Pack({{"a", LongText()}});
    const QByteArray whole = Work.Read("test.zip");
    for (const qsizetype size : {qsizetype(0), whole.size() / 2, whole.size() - 1})
        EXPECT_THROW(TZipReader(Work.Write("cut.zip", whole.first(size))), EZipError);
}
