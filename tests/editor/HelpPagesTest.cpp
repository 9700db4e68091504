#include "designer/commands/CommandTable.h"
#include "designer/inspector/sheets/Sheets.h"
#include "designer/surface/ObjectKinds.h"
#include "foundation/settings/QivIni.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "toolkit/io/Files.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QUrl>

namespace {

QStringList FilesBelow(const QString& folder, const QString& mask) {
    QStringList files;
    for (QDirIterator found(folder, {mask}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files += found.next();
    return files;
}

QStringList Captures(const QString& text, const QString& pattern) {
    QStringList captures;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        captures += match.captured(1);
    return captures;
}

/// Constants such as "HelpContext = 205" and "PasteHelp = 218", and the six digits in the table of option pages.
QSet<QString> ContextsInUse() {
    QStringList contexts;
    for (const QString& file : FilesBelow(SourcePath("src"), "*.cpp")) {
        const QString code = ReadFileBytes(file);
        if (code.contains("HelpContext"))
            contexts += Captures(code, R"((?:Help(?:Context)? = |Page, (?=\d{6}))([1-9]\d+))");
    }
    for (const TJixKind kind : AllKinds)
        contexts += QString::number(KindInfo(kind).HelpContext);
    return {contexts.begin(), contexts.end()};
}

/// Follows links, and remembers the files that they reach.
class HelpPages : public testing::Test {
protected:
    void Follow(const QString& link, const QString& from = StagePath("Hilfe/index.htm")) {
        SCOPED_TRACE(qPrintable(link + " in " + from));
        const QUrl target = QUrl::fromLocalFile(from).resolved(QUrl(link));
        const QString file = target.toLocalFile();
        ASSERT_TRUE(QFileInfo(file).isFile());
        const QString html = ReadFileBytes(file);
        EXPECT_TRUE(!target.hasFragment() || html.contains("<a name=\"" + target.fragment() + '"'));
        if (Reached.contains(file))
            return;
        Reached += file;
        for (const QString& next : Captures(html, R"re((?:href|src)="([^"]*)")re"))
            Follow(next, file);
    }

    QStringList Reached;
};

} // namespace

TEST_F(HelpPages, EveryLinkContextAndCommandLeadsToAPage) {
    Follow("index.htm");
    EXPECT_THAT(FilesBelow(StagePath("Hilfe"), "*.htm"), testing::IsSubsetOf(Reached));

    const TQivIni contexts(StagePath("Hilfe/Contexts.ini"));
    const QStringList listed = Captures(ReadFileBytes(StagePath("Hilfe/Contexts.ini")), R"((\d+)=)");
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(ContextsInUse().values()));
    for (const QString& context : listed)
        Follow(contexts.ReadString("Contexts", context));

    for (const QString& item : CommandPickList()) {
        if (!item.isEmpty())
            Follow(CommandHelpTopic(StrToCommand(item.section(u'=', 0, 0), coNone)));
    }
}
