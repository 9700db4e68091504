#include "platform/MediaEngine.h"

#include "platform/Sound.h"
#include "platform/VideoCodecs.h"
#include "support/Clips.h"
#include "support/Test.h"

#include <QScopeGuard>
#include <QSignalSpy>

namespace {

bool Shows(const TMediaEngine& engine, const QString& color) {
    return Eventually([&] { return ClipColor(engine.Frame()) == color; });
}

/// Half a second of the tone, in 16-bit mono samples.
bool HoldsTheTone(const QByteArray& wav) {
    return wav.size() >= 44100 && wav.count('\0') < wav.size() / 4;
}

} // namespace

TEST(MediaEngine, OpensPausedOnTheFirstFrameAndKnowsTheFile) {
    const TTempDir dir;
    MakeVideo(dir / "Grüße.avi");
    TMediaEngine engine;
    ASSERT_EQ(engine.Open(dir.Path() + "\\GRÜßE.AVI"), meNone);

    const TMediaInfo info = engine.Info();
    EXPECT_EQ(info.VideoSize, QSize(64, 48));
    EXPECT_EQ(info.LengthMs, 3000);
    EXPECT_EQ(info.FramesPerSec, 10);
    EXPECT_EQ(info.Frames, 30);
    EXPECT_FALSE(engine.IsPlaying());
    EXPECT_TRUE(Shows(engine, "red"));

    engine.SetFrameSize({31, 90});
    ASSERT_TRUE(Eventually([&] { return engine.Frame().size() == QSize(31, 90); }));
    EXPECT_EQ(ClipColor(engine.Frame().copy(0, 0, 1, 1)), "red") << "stretched, without bars";
}

TEST(MediaEngine, SeeksAndStepsExactlyWithinTheFile) {
    const TTempDir dir;
    TMediaEngine engine;
    ASSERT_EQ(engine.Open(MakeVideo(dir / "clip.avi")), meNone);

    engine.Seek(2500);
    engine.Seek(1900);
    EXPECT_EQ(engine.Position(), 1900);
    EXPECT_TRUE(Shows(engine, "green"));
    engine.Step(1);
    EXPECT_TRUE(Shows(engine, "blue"));
    engine.Step(-1);
    EXPECT_TRUE(Shows(engine, "green"));
    engine.Seek(-5);
    EXPECT_TRUE(Shows(engine, "red"));
    engine.Seek(99'000);
    EXPECT_TRUE(Shows(engine, "blue"));
    engine.Step(1);
    EXPECT_EQ(engine.Position(), 2900);
}

TEST(MediaEngine, ReportsEachEndOnce) {
    const TTempDir dir;
    TMediaEngine engine;
    const QSignalSpy ends(&engine, &TMediaEngine::OnEnd);
    ASSERT_EQ(engine.Open(MakeVideo(dir / "clip.avi")), meNone);
    for (const int round : {1, 2}) {
        engine.Seek(2600);
        engine.Play();
        ASSERT_TRUE(Eventually([&] { return !engine.IsPlaying(); }));
        EXPECT_EQ(ends.count(), round);
        EXPECT_GE(engine.Position(), 2900);
    }
}

TEST(MediaEngine, LoopsWithoutEnding) {
    const TTempDir dir;
    TMediaEngine engine;
    ASSERT_EQ(engine.Open(MakeVideo(dir / "clip.avi")), meNone);
    engine.SetLoop(true);
    engine.Seek(2700);
    ASSERT_TRUE(Shows(engine, "blue"));
    engine.Play();
    EXPECT_TRUE(Shows(engine, "red"));
    EXPECT_TRUE(engine.IsPlaying());
}

TEST(MediaEngine, PlaysMusicToItsEnd) {
    const TTempDir dir;
    TMediaEngine engine;
    ASSERT_EQ(engine.Open(MakeTone(dir / "tone.mp3", 0.5), dir / "heard.wav"), meNone);
    EXPECT_EQ(engine.Info().MpegLayer, 3);
    EXPECT_EQ(engine.Info().SampleRate, 44100);
    engine.Play();
    ASSERT_TRUE(Eventually([&] { return !engine.IsPlaying(); }));
    engine.Close();
    EXPECT_TRUE(HoldsTheTone(dir.Read("heard.wav")));

    EXPECT_EQ(engine.Open(dir / "tone.mp3", dir / "missing/heard.wav"), meOutput);
}

TEST(MediaEngine, RefusesWhatIsNoMediaFile) {
    const TTempDir dir;
    const QByteArray clip = MakeVideo(dir / "clip.avi").toUtf8();
    dir.Write("text.avi", "no video");
    dir.Write("cut.avi", dir.Read("clip.avi").left(300));
    dir.Write("list.m3u", "#EXTM3U\n" + clip + "\n");
    for (const QString& name :
         {dir / "missing.avi", dir / "text.avi", dir / "cut.avi", dir / "list.m3u", QString("av://lavfi:sine")}) {
        SCOPED_TRACE(name);
        TMediaEngine engine;
        EXPECT_EQ(engine.Open(name), meUnreadable);
        EXPECT_FALSE(engine.IsOpen());
    }
}

TEST(MediaEngine, ReportsAMissingLibraryAndGoesOn) {
    // The check runs in a new process, whose loader finds a broken library first.
    const TTempDir dir;
    dir.Write("libmpv.so.2");
    const QByteArray before = qgetenv("LD_LIBRARY_PATH");
    const auto restore = qScopeGuard([&] { qputenv("LD_LIBRARY_PATH", before); });
    qputenv("LD_LIBRARY_PATH", dir.Path().toLocal8Bit() + ':' + before);
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    const auto survives = [] {
        TMediaEngine engine;
        const TMediaError error = engine.Open("clip.avi");
        engine.Play();
        TSoundEffect().Play("click.wav");
        return error == meNoLibrary && InstalledVideoCodecs().isEmpty();
    };
    EXPECT_EXIT(std::_Exit(survives()), testing::ExitedWithCode(1), "");
}

TEST(SoundEffect, IsHeardAndThenReleased) {
    const TTempDir dir;
    const QByteArray before = qgetenv("LUMID_SOUND_OUTPUT");
    const auto restore = qScopeGuard([&] { qputenv("LUMID_SOUND_OUTPUT", before); });
    qputenv("LUMID_SOUND_OUTPUT", (dir / "heard.wav").toLocal8Bit());

    TSoundEffect sound;
    sound.Play(dir / "missing.wav");
    ASSERT_TRUE(Eventually([&] { return !sound.IsPlaying(); }));
    sound.Play(MakeTone(dir / "click.wav", 0.5));
    EXPECT_TRUE(sound.IsPlaying());
    ASSERT_TRUE(Eventually([&] { return !sound.IsPlaying(); }));
    EXPECT_TRUE(HoldsTheTone(dir.Read("heard.wav")));
}

TEST(VideoCodecs, ListsWhatCanBeDecodedOnce) {
    QList<quint32> codes;
    for (const TVideoCodec& codec : InstalledVideoCodecs())
        codes << codec.FourCC;
    EXPECT_EQ(StringToFourCC("XVID"), 0x44495658u);
    for (const char* code : {"XVID", "H264", "CVID", "TSCC"})
        EXPECT_EQ(codes.count(StringToFourCC(code)), 1) << code;
    EXPECT_EQ(codes.count(StringToFourCC("ZZZZ")), 0);
}
