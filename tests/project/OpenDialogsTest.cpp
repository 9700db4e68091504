#include "project/EditorContext.h"

#include "support/ScriptedFiles.h"
#include "support/Test.h"

TEST(OpenDialogs, OfferTheShippedGroupsThatSuitTheFilter) {
    const QString pictures = "Hintergründe,Rahmen,Schalter fest,Schalter,Sonstige Bilder";
    const QString cases[][3] = {
        {"Bilder|*.ico;*.png", pictures, "*.bmp;*.ico;*.jpg;*.png"},
        {"Icons|*.ico", "Sonstige Bilder", "*.ico"},
        {"Musik|*.wav;*.mp3|Alle|*", "Musik,Sound", "*.wav;*.mp3"},
        {"Klänge|*.wav", "Musik,Sound", "*.wav"},
        {"Alle Dateien|*", pictures + ",Musik,Sound", "*"},
        {"Videos|*.avi|Alle|*", "", "*"},
        {"Texte|*.txt", "", "*"},
    };
    TEditorContext context;
    for (const auto& [filter, groups, mask] : cases) {
        SCOPED_TRACE(filter);
        context.OpenDlg.SetUserFilter(filter);
        EXPECT_EQ(context.OpenDlg.ShippedDirs.Keys().join(u','), groups);
        EXPECT_EQ(context.OpenDlg.ShippedFilterMask, mask);
    }
    EXPECT_EQ(context.OpenPicDlg.ShippedDirs.Keys().join(u','), pictures);
    EXPECT_THAT(context.OpenPicDlg.ShippedDirs.GetValue(1), HasText("/Material/Oberfläche/Rahmen"));
}

TEST(OpenDialogs, GiveTheStoredFormAndCopyAFileFromElsewhere) {
    const TTempDir dir;
    const QString inside = dir.Write("Demo/Bilder/a.png");
    const QString outside = dir.Write("Demo2/b.png", "b");
    TEditorContext context;
    context.Project.Folder.SetProjectRoot(dir / "Demo/Demo.jix");

    const TScriptedFiles files({inside, outside, "", outside, outside});
    const TScriptedMessages messages({mrNo, mrYes});
    EXPECT_EQ(context.ChooseProjectFile("Alle Dateien|*"), QString("Bilder\\a.png"));
    EXPECT_EQ(context.ChooseProjectPicture(), std::nullopt);
    EXPECT_EQ(context.ChooseProjectPicture(), QString("Data\\b.png"));
    EXPECT_EQ(dir.Read("Demo/Data/b.png"), "b");

    context.AllowCopyFileToProjectRoot = false;
    EXPECT_TRUE(context.OpenDlg.Execute());
    EXPECT_EQ(context.OpenDlg.FileName, outside);
}

TEST(OpenDialogs, FavoritesFollowTheProjectFolder) {
    const TScriptedFiles files;
    TEditorContext context;
    context.Project.Folder.SetProjectRoot("/one/Demo.jix");
    context.ChooseProjectPicture("Bilder\\a.png");
    EXPECT_THAT(context.OpenPicDlg.FixedFavorites().Values(), ElementsAre("/one/", "/one/Bilder\\"));
    context.Project.Folder.SetProjectRoot("/two/Demo.jix");
    EXPECT_EQ(context.OpenPicDlg.FixedFavorites(), context.OpenDlg.FixedFavorites());
    EXPECT_EQ(context.OpenDlg.FixedFavorites(), (TStringStrList{{"Projektpfad", "/two/"}}));
    context.Project.Folder.SetProjectRoot({});
    EXPECT_EQ(context.OpenDlg.FixedFavorites().Count(), 0);
}
