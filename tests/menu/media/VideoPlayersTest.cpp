#include "menu/media/JixMediaPlayer.h"
#include "menu/media/QivDxPlayer.h"
#include "menu/media/QivMediaPlayer.h"
#include "support/Clips.h"
#include "support/Test.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// A player in a display, with the modes that it reports.
template <typename TPlayer>
class TPlayerFixture : public testing::Test {
protected:
    TPlayerFixture() {
        Display.resize(100, 100);
        Display.show();
        Player.DisplayCenter = true;
        Player.SetDisplay(&Display);
        QObject::connect(&Player, &TVideoPlayer::OnModeChange, [this](const TModeReport& now) { Modes << now.Mode; });
    }

    QString Color() { return ClipColor(Display.grab().toImage()); }
    bool Shows(const QString& color) {
        return Eventually([&] { return Color() == color; });
    }
    bool Reaches(TMPModes mode) {
        return Eventually([&] { return Modes.endsWith(mode); });
    }

    TTempDir Dir;
    QList<TMPModes> Modes;
    QWidget Display;
    TPlayer Player;
};

using DxPlayer = TPlayerFixture<TQivDxPlayer>;
using MciPlayer = TPlayerFixture<TQivMediaPlayer>;

} // namespace

TEST(ModeReport, EnablesWhatMakesSense) {
    for (const TModeReport& expected : {TModeReport{mpNotReady, false, false, false},
                                        {mpOpen, true, false, false},
                                        {mpStopped, true, false, false},
                                        {mpPlaying, false, true, true},
                                        {mpPaused, true, true, true}})
        EXPECT_EQ(TModeReport::Of(expected.Mode), expected);
}

TEST_F(DxPlayer, RestsOnTheFirstFrameAfterOpeningStoppingAndEnding) {
    Player.OpenFile(MakeVideo(Dir / "clip.avi"), {.ShowFirstFrame = true});
    EXPECT_TRUE(Shows("red"));
    Player.StepToSecond(2);
    ASSERT_TRUE(Shows("blue"));
    Player.Pause();
    Player.Pause();
    Player.Stop(true);
    Player.Stop(true);
    EXPECT_THAT(Modes, ElementsAre(mpNotReady, mpOpen, mpPlaying, mpPaused, mpStopped));
    EXPECT_TRUE(Shows("red"));

    Player.StepToSecond(3);
    Player.Play();
    EXPECT_TRUE(Reaches(mpStopped));
    EXPECT_TRUE(Shows("red"));

    Player.Close();
    EXPECT_EQ(Modes.last(), mpNotReady);
    EXPECT_EQ(Player.FileName(), "");
    EXPECT_TRUE(Player.Window().isHidden());
}

TEST_F(DxPlayer, LoadsTheSameFileAgainOnlyWhenItMust) {
    const QSignalSpy opened(&Player, &TVideoPlayer::OnOpenFile);
    Player.OpenFile(MakeVideo(Dir / "a.avi"), {.StartPlaying = true});
    Player.OpenFile(Dir / "A.AVI", {});
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(Player.Mode(), mpStopped);
    Player.OpenFile(Dir / "a.avi", {.ReloadSameFile = true});
    EXPECT_EQ(opened.count(), 2);

    Player.OpenFile(Dir / "late.avi", {});
    EXPECT_EQ(Player.FileName(), Dir / "late.avi");
    Player.OpenFile(MakeVideo(Dir / "late.avi", {.Size = {32, 32}}), {});
    EXPECT_EQ(Player.VideoWidth(), 32);

    EXPECT_THROW(Player.OpenFile(Dir.Write("broken.avi", "?"), {.StartPlaying = true}), EMediaError);
    Player.Play();
    EXPECT_EQ(Modes.last(), mpNotReady);
    Player.OpenFile(MakeVideo(Dir / "broken.avi"), {});
    EXPECT_EQ(Player.VideoWidth(), 64);
}

TEST_F(DxPlayer, WindsWhileHeldAndResumes) {
    Player.OpenFile(MakeVideo(Dir / "clip.avi", {.Seconds = 300, .FramesPerSec = 2}), {});
    Player.StepToSecond(3);
    Player.StepBack();
    EXPECT_EQ(Player.Position(), 0);
    Player.StepForward();
    EXPECT_EQ(Player.Position(), 5000);
    Player.StepAutoBackBegin();
    Player.StepAutoEnd();
    EXPECT_EQ(Player.Position(), 3000);
    EXPECT_EQ(Player.Mode(), mpOpen);

    Player.Play();
    Player.StepAutoForwardBegin();
    EXPECT_TRUE(Eventually([&] { return Player.Position() >= 9000; }));
    EXPECT_EQ(Player.Mode(), mpPaused);
    Player.StepAutoEnd();
    EXPECT_EQ(Player.Mode(), mpPlaying);
}

TEST(DxPlayerWinding, GetsFasterTheLongerItLasts) {
    const QMap<int, int> expected = {{4800, 2},   {5200, 3},   {6000, 5},   {10000, 11},  {14000, 21},
                                     {14400, 40}, {18000, 66}, {22000, 98}, {23200, 107}, {60000, 107}};
    int delta = 0;
    for (int heldMs = 400; heldMs <= expected.lastKey(); heldMs += 400) {
        delta = TQivDxPlayer::NextStepDelta(heldMs, delta);
        EXPECT_EQ(delta, expected.value(heldMs, delta)) << heldMs;
    }
}

TEST_F(DxPlayer, ShrinksThePictureToTheDisplayButNeverEnlargesIt) {
    const struct {
        QSize Display;
        bool Fit, Center;
        QRect Picture;
    } cases[] = {
        {{400, 400}, true, false, {0, 0, 400, 300}},    {{401, 401}, true, true, {5, 54, 391, 293}},
        {{400, 400}, true, true, {5, 54, 390, 292}},    {{900, 310}, true, true, {250, 5, 400, 300}},
        {{1000, 700}, true, true, {100, 50, 800, 600}}, {{400, 400}, false, true, {-200, -100, 800, 600}},
    };
    Player.DisplayBorder = 5;
    Player.OpenFile(MakeVideo(Dir / "clip.avi", {.Size = {800, 600}, .Seconds = 0.2}), {});
    for (const auto& c : cases) {
        Player.FitSize = c.Fit;
        Player.DisplayCenter = c.Center;
        Display.resize(c.Display);
        EXPECT_EQ(Player.Window().geometry(), c.Picture);
    }
}

TEST_F(MciPlayer, StepsByFramesAndRewindsAfterTheEnd) {
    const QSignalSpy moved(&Player, &TQivMediaPlayer::OnPositionChange);
    Player.OpenFile(MakeVideo(Dir / "clip.avi"), {.ShowFirstFrame = true});
    EXPECT_THAT(Modes, ElementsAre(mpNotReady, mpNotReady, mpStopped));
    Player.SetPosition(1000);
    EXPECT_TRUE(Shows("green"));
    const qsizetype before = moved.count();
    Player.StepBack();
    EXPECT_EQ(Player.Position(), 900);
    EXPECT_EQ(moved.count(), before + 1);
    EXPECT_TRUE(Shows("red"));

    Player.SetPosition(2700);
    Player.Play();
    ASSERT_TRUE(Reaches(mpStopped));
    EXPECT_TRUE(Shows("blue"));
    Player.Play();
    EXPECT_EQ(Player.Position(), 0);
}

TEST_F(MciPlayer, PlaysTheSameFileFromItsStartAndIgnoresAMissingOne) {
    Player.OpenFile(MakeVideo(Dir / "clip.avi"), {});
    Player.SetPosition(2000);
    Player.Play();
    Player.OpenFile(Dir / "CLIP.avi", {.StartPlaying = false});
    EXPECT_EQ(Player.Mode(), mpPlaying);
    EXPECT_EQ(Player.Position(), 0);

    Player.OpenFile(Dir / "missing.avi", {.StartPlaying = true});
    EXPECT_EQ(Player.Mode(), mpStopped);
    EXPECT_EQ(Player.FileName(), Dir / "clip.avi");
}

TEST_F(MciPlayer, PlaysOtherSpeedsByTimedSteps) {
    for (const int invalid : {0, 1001}) {
        Player.SetSpeed(invalid);
        EXPECT_EQ(Player.Speed(), 100);
    }
    Player.SetSpeed(50);
    Player.OpenFile(MakeVideo(Dir / "clip.avi", {.Seconds = 1, .FramesPerSec = 25}),
                    {.StartPlaying = true, .ReadFileInfo = true});
    EXPECT_EQ(Player.VideoLengthSec(), 1);
    EXPECT_EQ(Player.PlaySpeedInterval(), 80);
    EXPECT_EQ(Modes.last(), mpPlaying);
    Player.Pause();
    EXPECT_EQ(Modes.last(), mpPaused);
    Player.Pause();

    Player.SetSpeed(1000);
    EXPECT_EQ(Player.PlaySpeedInterval(), 4);
    EXPECT_TRUE(Reaches(mpStopped));
    EXPECT_EQ(Player.Position(), 0);
}

TEST(JixMediaPlayer, OnlyTheDirectXPlayerHasItsOwnWindowAndWindsBySeconds) {
    const TTempDir dir;
    const QString clip = MakeVideo(dir / "clip.avi");
    for (const bool directX : {true, false}) {
        SCOPED_TRACE(directX);
        QWidget panel;
        panel.resize(64, 48);
        panel.show();
        auto& player = *new TJixMediaPlayer(&panel, directX);
        const QSignalSpy clicks(&player, &TJixMediaPlayer::OnClick);
        player.SetDisplay(&panel);
        player.SetVisible(false);
        player.SetCursor(crHandPoint);
        EXPECT_EQ(player.Visible(), !directX);
        EXPECT_EQ(player.Cursor(), directX ? crHandPoint : crDefault);

        player.OpenFile(clip, {.ShowFirstFrame = true});
        QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, {30, 20});
        EXPECT_EQ(clicks.count(), directX ? 1 : 0);
        player.StepAutoForwardBegin();
        player.StepAutoEnd();
        EXPECT_TRUE(Eventually([&] { return ClipColor(panel.grab().toImage()) == (directX ? "blue" : "red"); }));
    }
}

TEST(JixMediaPlayer, OutlivesItsDisplay) {
    const TTempDir dir;
    TJixMediaPlayer player(nullptr, true);
    player.SetDisplay(std::make_unique<QWidget>().get());
    EXPECT_EQ(player.Display(), nullptr);
    player.OpenFile(MakeVideo(dir / "clip.avi"), {.StartPlaying = true});
    EXPECT_FALSE(player.Visible());
}
