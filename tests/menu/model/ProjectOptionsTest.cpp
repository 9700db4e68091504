#include "menu/model/ProjectOptions.h"

#include "menu/model/StreamIni.h"
#include "support/Test.h"

TEST(ProjectOptions, TheEditorCompletesWhatThePlayerTakesAsStored) {
    TStreamIni settings;
    settings.WriteString("IntroPos1", "Video");
    settings.WriteBool("IntroPos1Chk", true);
    settings.WriteInteger("udIntroImgTime", 0);
    settings.WriteString("eInstMsgTitle", "");

    const auto player = TProjectOptions::ForPlayer(settings);
    EXPECT_EQ(player.IntroPos, (TIntroSteps{{"Video", true}}));
    EXPECT_EQ(std::tuple(player.eCDName, player.DestPathIdx, player.udIntroImgTime), std::tuple("", 0, 0));

    const auto editor = TProjectOptions::ForEditor(settings);
    EXPECT_EQ(editor.IntroPos, (TIntroSteps{{"Video", true}, {"Text"}, {"Bild"}, {"Programm"}}));
    EXPECT_EQ(std::tuple(editor.eCDName, editor.DestPathIdx, editor.udIntroImgTime),
              std::tuple("Ihr Text hier!", 2, 1));
    EXPECT_EQ(editor.eInstMsgTitle, "");
}

TEST(ProjectOptions, RowsGainOneFillerCellAndForeignKeysStay) {
    TStreamIni settings;
    settings.WriteString("Fremd", "bleibt");
    settings.WriteString("lvViewer", "\".pdf;.ps\tMein Leser\tsetup.exe\",");
    const auto options = TProjectOptions::ForEditor(settings);
    options.Write(settings);

    EXPECT_EQ(settings.ReadString("lvViewer"), "\".pdf;.ps\tMein Leser\tsetup.exe\t\"");
    EXPECT_EQ(settings.ReadKeys().mid(0, 3), (QStringList{"Fremd", "lvViewer", "eCDInfo1"}));
    EXPECT_EQ(TProjectOptions::ForEditor(settings).lvViewer, options.lvViewer);
}
