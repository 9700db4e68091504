#include "foundation/system/NamedEvent.h"
#include "foundation/tables/TokenizerCSV.h"
#include "foundation/tables/TokenizerTag.h"
#include "support/Test.h"

#include <QProcess>
#include <QThread>

namespace {

/// Logs its records as "a|b", its errors as "!", and refuses a record that starts with "bad".
class TLoggingCSV : public TQivTokenizerCSV {
public:
    TLoggingCSV() {
        OnRecordEnd = [this] {
            EXPECT_EQ(QThread::currentThread(), qApp->thread());
            if (GetToken(0) == "bad")
                throw Exception("bad");
            Log += Tokens.join('|');
        };
        OnRecordError = [this](const Exception&) { Log += "!"; };
        OnProgressEnd = [this] { Log += "end"; };
    }

    QStringList Log;
};

} // namespace

TEST(Tokenizer, SplitsCsv) {
    const std::pair<const char*, QStringList> cases[] = {
        {R"(a;"b;c";"d""e")", {"a|b;c|d\"e"}},
        {"x;;y\r\n\r\na;\nb\"\tc", {"x||y", "a|", "b\"c"}},
        {R"("ab"cd;e)", {"ab|e"}},
        {"a;\"first\r\nsecond\";b", {"a|first second|b"}},
        {"\"say \"\"hi\"\"\r\nagain\";b", {"say \"hi\" again|b"}},
        {"a\r\nbad\r\nb", {"a", "!", "b"}},
        {"a\r\n\"open\r\nlost", {"a", "!"}},
    };
    TLoggingCSV csv;
    for (const auto& [text, expected] : cases) {
        csv.SplitCRLF(text);
        EXPECT_EQ(std::exchange(csv.Log, {}), expected);
        EXPECT_EQ(csv.RecordCount(), expected.size());
        EXPECT_EQ(csv.ErrorCount(), expected.count("!"));
        EXPECT_FALSE(csv.IgnoreBreak());
    }
}

TEST(Tokenizer, SplitsAtTabs) {
    TQivTokenizerCSV csv(u'\t');
    csv.TrimToken = true;
    csv.Split(u" a \t\"b\tc\"");
    EXPECT_THAT(csv.Tokens, ElementsAre("a", "b\tc"));

    TQivTokenizerTextTable table;
    table.Split(u"\"a\t\1b\"\t");
    EXPECT_THAT(table.Tokens, ElementsAre("\"a", "\1b\"", ""));
}

TEST(Tokenizer, SplitsAttributes) {
    TQivTokenizerTag tag;
    tag.Split(uR"( w=10 alt="a ""b"""n = v one two k== "x" flag )");
    EXPECT_THAT(tag.Tokens, ElementsAre("w=10", "alt=a \"b\"", "n=v", "one=", "two=", "k=x", "flag="));
    EXPECT_THAT(SplitKeyValueTags(uR"(= a=1 b = "x y"c d)"), ElementsAre("a=1", "b=x y", "c", "d"));
}

TEST(Tokenizer, ReadsTheHeader) {
    const QString text = "title\r\na;;A\r\nint;text\r\n1;2;3";
    TQivTokenizerCSV csv;
    csv.HasFieldNames = csv.HasFieldTypes = true;
    csv.FieldNamesInLine = 2;
    csv.ReadFieldsFile(TTempDir().Write("a.csv", text.toUtf8()));
    EXPECT_THAT(csv.FieldNames, ElementsAre("a", "(Leer)", "A2"));
    EXPECT_THAT(csv.FieldTypes, ElementsAre("int", "text"));
    csv.SplitCRLF(text);
    EXPECT_EQ(csv.GetToken("a2"), "3");
    EXPECT_EQ(csv.GetToken("missing", "?"), "?");

    csv.FieldNamesInLine = 0;
    csv.AllowBlankFieldNames = true;
    const std::tuple<QString, QStringList, QStringList> texts[] = {
        {";;\"open\r\nint", {"", "", "open "}, {}},
        {"a\r\nint;text\r\n", {"a"}, {"int", "text"}},
        {"a\nint\n1", {"a"}, {"int"}},
        {"a", {"a"}, {}},
    };
    for (const auto& [header, names, types] : texts) {
        SCOPED_TRACE(header);
        csv.ReadFields(header);
        EXPECT_EQ(csv.FieldNames, names);
        EXPECT_EQ(csv.FieldTypes, types);
    }
}

TEST(Tokenizer, RefusesAFileThatAnotherProgramHolds) {
    const TTempDir dir;
    QProcess holder;
    holder.setStandardOutputFile(dir / "a.csv");
    holder.start("cat", {});
    ASSERT_TRUE(holder.waitForStarted());
    EXPECT_THAT([&] { TQivTokenizerCSV().ReadFieldsFile(dir / "a.csv"); },
                testing::ThrowsMessage<EInOutError>(testing::HasSubstr("a.csv\" ist von einem anderen Programm")));
    holder.closeWriteChannel();
    holder.waitForFinished();
}

TEST(TokenizerThread, ReadsALongFileAndReportsProgress) {
    const TTempDir dir;
    const QByteArray bytes = "name\r\n" + QByteArray("ä;\"b\r\nc\"\r\n").repeated(100) + "skip\r\n\"open";
    TLoggingCSV csv;
    csv.HasFieldNames = true;
    qint64 max = 0;
    qint64 progress = 0;
    csv.OnProgressStart = [&](qint64 value) { max = value; };
    csv.OnProgress = [&](qint64 value) { progress = value; };
    csv.OnIgnoreLine = [](const QString& line) { return line == "skip"; };
    csv.SplitFile(dir.Write("a.csv", bytes), true);

    EXPECT_EQ(csv.Log, QStringList(100, "ä|b c") + QStringList({"!", "end"}));
    EXPECT_EQ(max, bytes.size() + 2);
    EXPECT_EQ(progress, QString::fromUtf8(bytes).size() + 2);
}

TEST(TokenizerThread, CountsNoHeaderLineBeforeTheFieldNames) {
    // The lines, each with its break, are 5, 5, 6, 5 and 3 characters long.
    const TTempDir dir;
    const QString file = dir.Write("a.csv", "one\r\ntwo\r\nname\r\nint\r\nx");
    const std::tuple<int, bool, qint64, QStringList> cases[] = {
        {3, true, 6 + 5 + 3, {"x", "end"}},
        {2, false, 5 + 6 + 5 + 3, {"name", "int", "x", "end"}},
        {0, true, 24, {"name", "int", "x", "end"}},
    };
    for (const auto& [namesInLine, hasTypes, expected, log] : cases) {
        SCOPED_TRACE(namesInLine);
        TLoggingCSV csv;
        csv.HasFieldNames = true;
        csv.HasFieldTypes = hasTypes;
        csv.FieldNamesInLine = namesInLine;
        qint64 progress = 0;
        csv.OnProgress = [&](qint64 value) { progress = value; };
        csv.SplitFile(file, true);
        EXPECT_EQ(progress, expected);
        EXPECT_EQ(csv.Log, log);
    }
}

TEST(TokenizerThread, EndsOnEveryPath) {
    const std::pair<std::function<void(TLoggingCSV&)>, QStringList> cases[] = {
        {[](auto& csv) { csv.OnCheckCancel = [] { return true; }; }, {"a", "end"}},
        {[](auto& csv) { csv.AbortAtExceptions = true; }, {"a", "!", "end"}},
        {[](auto& csv) { csv.FromLine = csv.ToLine = 3; }, {"c", "end"}},
        {[](auto& csv) { csv.OnProgress = [](qint64) { throw Exception("failed"); }; }, {"a", "!", "end"}},
    };
    const TTempDir dir;
    for (const auto& [configure, expected] : cases) {
        TLoggingCSV csv;
        configure(csv);
        csv.SplitFile(dir.Write("a.csv", "a\nbad\nc\nd"), true);
        EXPECT_EQ(csv.Log, expected);
    }

    TLoggingCSV csv;
    csv.SplitFile(dir.Write("empty.csv"), true);
    csv.SplitFile(dir / "missing.csv", true);
    EXPECT_THAT(csv.Log, ElementsAre("end", "!", "end"));
    EXPECT_EQ(csv.ErrorCount(), 1);
}

TEST(TokenizerThread, WaitsForItsEventAndCanBeAbandoned) {
    const TTempDir dir;
    const QString file = dir.Write("a.csv", QByteArray("a\n").repeated(1000));
    TLoggingCSV waiting;
    waiting.WaitForEventName = "never";
    waiting.SplitFile(file, false);

    TLoggingCSV started;
    started.WaitForEventName = "go";
    started.SplitFile(file, false);
    SetNamedEvent("go");
    ASSERT_TRUE(Eventually([&] { return !started.Log.isEmpty(); }));
    EXPECT_TRUE(waiting.ThreadRunning());
    EXPECT_THAT(waiting.Log, IsEmpty());
}
