#include "player/sound/QivSoundPlayer.h"
#include "support/Clips.h"
#include "support/Test.h"

#include <QFileInfo>
#include <QSignalSpy>

namespace {

class Sound : public testing::Test, public TTempDir {
protected:
    Sound() { qputenv("LUMID_SOUND_OUTPUT", "none"); }
    ~Sound() override { qunsetenv("LUMID_SOUND_OUTPUT"); }
};

QString FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const TMPEGError& error) {
        return error.Message();
    }
    return {};
}

} // namespace

TEST_F(Sound, ThePlayerChoosesByExtensionAndToggles) {
    const std::pair<QString, TPlayerType> cases[] = {
        {MakeTone(*this / "a.MP3", 60), ptMP3},
        {Write("kaputt.mp3", "x"), ptNone},
        {MakeTone(*this / "a.Wav", 1), ptWav},
        {Write("kaputt.wav", "x"), ptNone},
        {MakeTone(*this / "a.flac", 1), ptNone},
        {*this / "fehlt.mp3", ptNone},
        {*this / "a.MP3", ptMP3},
    };
    TQivSoundPlayer player;
    for (const auto& [file, type] : cases) {
        SCOPED_TRACE(file);
        player.FileName = file;
        EXPECT_EQ(player.Play(), type != ptNone);
        EXPECT_EQ(player.PlayerType(), type);
        for (const bool playing : {false, true}) {
            player.TogglePlay();
            EXPECT_EQ(player.IsPlaying(), playing && type != ptNone);
        }
    }
}

TEST_F(Sound, MusicEndsUnlessItLoops) {
    TQivSoundPlayer once;
    once.FileName = MakeTone(*this / "a.mp3", 0.2);
    ASSERT_TRUE(once.Play());
    EXPECT_TRUE(Eventually([&] { return !once.IsPlaying(); }));

    const qint64 onePass = QFileInfo(MakeTone(*this / "a.wav", 0.2)).size();
    for (const QString name : {"a.mp3", "a.wav"}) {
        const QString heard = *this / (name + ".out");
        qputenv("LUMID_SOUND_OUTPUT", heard.toUtf8());
        TQivSoundPlayer player;
        player.FileName = *this / name;
        player.LOOP = true;
        ASSERT_TRUE(player.Play());
        EXPECT_TRUE(Eventually([&] { return QFileInfo(heard).size() > 5 * onePass; })) << name;
    }
}

TEST_F(Sound, TheMPEGPlayerRefusesWhatItsStateDoesNotAllow) {
    TMPEGPlayer player;
    EXPECT_EQ(FailureOf([&] { player.Play(); }), "MPEG DLL nicht geladen");
    player.Init();
    EXPECT_THAT(FailureOf([&] { player.Play(); }), HasText("Nicht spezifizierter Stream"));
    EXPECT_EQ(FailureOf([&] { player.Restart(); }), "Ungültiger Modus");
    EXPECT_EQ(FailureOf([&] { player.PauseResume(true); }), "Ungültiger Modus");
    EXPECT_EQ(FailureOf([&] { player.PauseResume(false); }), "");
    player.SetStreamName(Write("kaputt.mp3", "x"));
    EXPECT_EQ(FailureOf([&] { player.Play(); }), "Eingangs-Stream Fehler");
}

TEST_F(Sound, TheMPEGPlayerResumesAfterAPauseAndRestartsAfterAStop) {
    QFile stream(MakeTone(*this / "a.mp3", 120));
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    TMPEGPlayer player;
    player.FromStream = &stream;
    player.SetTimerFreq(10);
    player.UseTimer = true;
    player.Init();
    player.Play();
    EXPECT_EQ(player.QueryLayer(), 3);

    player.PauseResume(true);
    player.SeekTo(60'000);
    player.Play();
    EXPECT_GE(player.QueryPosition(), 60'000);
    player.Stop();
    player.Play();
    EXPECT_LT(player.QueryPosition(), 60'000);
    EXPECT_EQ(player.PlayedXTimes(), 3);

    const QSignalSpy ends(&player, &TMPEGPlayer::OnPlayEnd);
    player.EndPos = 100;
    EXPECT_TRUE(Eventually([&] { return ends.size() == 1; }));
    EXPECT_FALSE(player.Playing());
}
