#include "designer/commands/CommandTable.h"

#include "support/Test.h"
#include "toolkit/text/StringList.h"

TEST(CommandTable, OffersEveryUsableCommandOnceWithItsOwnHelp) {
    const QStringList items = CommandPickList();
    ASSERT_THAT(items, SizeIs(40));
    EXPECT_EQ(items[2], "coMsg=Hinweisfenster");
    for (const int separator : {14, 18, 24})
        EXPECT_EQ(items[separator], "");

    QSet<QString> topics;
    for (int number = coNone; number <= coPagesActivateTab; ++number) {
        const auto command = TJixCommand(number);
        SCOPED_TRACE(CommandToStr(command));
        const bool hidden = command == coImgBrowse || IsCommandIn(command, coPagesShowTab, coPagesActivateTab);
        EXPECT_EQ(ValueOfName(items, CommandToStr(command)).isEmpty(), hidden);
        EXPECT_EQ(CommandHelpTopic(command).isEmpty(), hidden);
        EXPECT_TRUE(hidden || !topics.contains(CommandHelpTopic(command)));
        topics += CommandHelpTopic(command);
    }
    EXPECT_EQ(CommandHelpTopic(coNone), "editor/Extra/Aktionen.htm");
    EXPECT_EQ(CommandHelpTopic(coMsg), "editor/Extra/Aktionen.htm#hin");
    EXPECT_THAT(MenuEntryCommandPickList().filter("coPopupMenu"), IsEmpty());
    EXPECT_THAT(InputFieldCommandPickList(),
                ElementsAre("coTreeSearch=Baum: Suchen", "coWebNavigate=Web: URL anzeigen"));
}

TEST(CommandTable, NamesOnlyTheParametersThatACommandUses) {
    EXPECT_EQ(GetPtParamCaption(coMsg, 4), "Fenstergröße");
    EXPECT_EQ(ParamPickerOf(coMsg, 4), ppNone);
    EXPECT_EQ(GetPtParamCaption(coMsg, 2, true), "Textdatei Feld");
    const std::pair<TJixCommand, int> unused[] = {{coExit, 1}, {coMsg, 0}, {coMsg, 5}, {coPagesShowTab, 1}};
    for (const auto& [command, nr] : unused)
        EXPECT_EQ(GetPtParamCaption(command, nr, true), "(nicht verwendet)");
}
