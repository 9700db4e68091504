#include "ActionFixture.h"
#include "player/actions/Compressors.h"
#include "support/Clips.h"

#include <QTest>

namespace {

class VideoCommands : public ActionFixture {
protected:
    VideoCommands() {
        qputenv("LUMID_SOUND_OUTPUT", "none");
        Objects += "object JixO_Leinwand: TJixPanel Left = 100 Width = 64 Height = 48 end\n";
    }
    ~VideoCommands() override { qunsetenv("LUMID_SOUND_OUTPUT"); }

    bool Shows(const QString& color) const {
        return Eventually([&] { return ClipColor(Object("Leinwand").grab().toImage()) == color; });
    }
};

} // namespace

TEST_F(VideoCommands, PlayPauseStepAndStop) {
    MakeVideo(*this / "Film.avi", {.Seconds = 30});
    MakeTone(*this / "Musik.wav", 1);
    Options.eMusik = "Musik.wav";
    Objects += R"(
        object JixO_Pause: TJixButton JixInfo.JixCommand = coVideoPause JixInfo.JixParam1 = 'Leinwand' end
        object JixO_Vor: TJixButton JixInfo.JixCommand = coVideoStepForward JixInfo.JixParam1 = 'Leinwand' end)";
    Start();
    const auto enabled = [&] { return QList{Object("Pause").Enabled(), Object("Vor").Enabled()}; };
    EXPECT_THAT(enabled(), ElementsAre(false, false));

    Do(coVideoPlay, {"Leinwand", "film.avi", " nein "});
    EXPECT_TRUE(MusicPlays());
    EXPECT_THAT(enabled(), ElementsAre(true, true));
    Do(coVideoPlay, {"Leinwand", "film.avi"});
    EXPECT_FALSE(MusicPlays());

    Do(coVideoStop, {"Leinwand"});
    EXPECT_THAT(enabled(), ElementsAre(false, true));
    EXPECT_TRUE(Shows("red"));
    QTest::mousePress(&Object("Vor"), Qt::LeftButton);
    EXPECT_TRUE(Shows("green")) << "only a second step gets there";
    QTest::mouseRelease(&Object("Vor"), Qt::LeftButton);
}

TEST_F(VideoCommands, OffersMissingCodecsOnceAndReportsFilesThatDoNotPlay) {
    AddProgram("Codec");
    Write("kaputt.avi", "x");
    Options.lvCodec = {{"xvid", "Fehlt"}, {"qq99", "Codec"}};
    Start();
    Messages.Answers = {mrYes};
    for (const char* file : {"fehlt.avi", "kaputt.avi", "kaputt.avi"})
        Do(coVideoPlay, {"Leinwand", file});
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("fehlt.avi\" existiert nicht"), HasText("der Codec QQ99"),
                                              HasText("Fehler beim Abspielen"), HasText("Fehler beim Abspielen")));
    EXPECT_THAT(Call("Codec"), IsEmpty());
}

TEST(Compressors, AreFoundByCodeAndByDescription) {
    const TCompressors codecs;
    const int index = codecs.IndexOf(StringToFourCC("MJPG"));
    ASSERT_GE(index, 0);
    const QString description = codecs.Infos(index).Description;
    EXPECT_EQ(codecs.Infos(codecs.IndexOf(description.toUpper())).Description, description);
    EXPECT_TRUE(TCompressors::IsDefaultCompressor(StringToFourCC("cvid")));
    EXPECT_FALSE(TCompressors::IsDefaultCompressor(StringToFourCC("msvc")));
}

TEST(Compressors, HaveNoDialogsOutsideTheListNorFromTheMediaLibrary) {
    const TCompressors codecs;
    ASSERT_GT(codecs.Count(), 0);
    for (int index = -1; index <= codecs.Count(); ++index) {
        bool hasAbout = true;
        bool hasConfig = true;
        codecs.HasFeatures(index, hasAbout, hasConfig);
        EXPECT_FALSE(hasAbout || hasConfig) << index;
        codecs.About(index, nullptr);
        codecs.Configure(index, nullptr);
    }
}
