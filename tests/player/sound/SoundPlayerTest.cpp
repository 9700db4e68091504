#include "player/sound/QivSoundPlayer.h"
#include "platform/Paths.h"
#include "support/Clips.h"
#include "support/Test.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <atomic>

namespace {

class Sound : public testing::Test, public TTempDir {
protected:
    Sound() { qputenv("LUMID_SOUND_OUTPUT", "none"); }
    ~Sound() override { qputenv("LUMID_SOUND_OUTPUT", FOutputBefore); }

private:
    const QByteArray FOutputBefore = qgetenv("LUMID_SOUND_OUTPUT");
};

QString FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const TMPEGError& error) {
        return error.Message();
    }
    return {};
}

/// Stream events over a file, which count how often the engine calls them. They run on a thread of the engine.
struct TFileStream {
    explicit TFileStream(const QString& fileName) : File(fileName) {}

    void Attach(TMPEGPlayer& player, bool seekable) {
        player.FromStream = true;
        player.OnOpenStream = [this, seekable](bool& nonSeekable, void*& context) {
            ++Opened;
            nonSeekable = !seekable;
            context = File.open(QIODevice::ReadOnly) ? &File : nullptr;
        };
        player.OnReadStream = [](void* context, char* buffer, int wanted, int& read, bool& result) {
            read = int(static_cast<QFile*>(context)->read(buffer, wanted));
            result = read >= 0;
        };
        player.OnCloseStream = [this](void* context) {
            Closed += context == &File;
            File.close();
        };
        if (seekable) {
            player.OnSeekStream = [this](void* context, int position, int method, int& result) {
                WentBack += position < static_cast<QFile*>(context)->pos();
                if (method == SeekFromStart && static_cast<QFile*>(context)->seek(position))
                    result = position;
            };
            player.OnGetStreamSize = [](void* context, int& result) {
                result = int(static_cast<QFile*>(context)->size());
            };
        } else {
            player.OnRestartStream = [this](void* context, bool& result) {
                ++WentBack;
                result = static_cast<QFile*>(context)->seek(0);
            };
        }
    }

    QFile File;
    std::atomic<int> Opened = 0;
    std::atomic<int> Closed = 0;
    std::atomic<int> WentBack = 0;
};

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
    TMPEGPlayer player;
    player.SetStreamName(MakeTone(*this / "a.mp3", 120));
    player.SetTimerFreq(10);
    player.UseTimer = true;
    player.Init();
    EXPECT_EQ(player.QueryPlayerMode(), pmClosed);
    player.Play();
    EXPECT_EQ(player.QueryLayer(), 3);
    EXPECT_EQ(player.QueryPlayerMode(), pmPlaying);

    player.PauseResume(true);
    EXPECT_EQ(player.QueryPlayerMode(), pmPaused);
    player.SeekTo(60'000);
    player.Play();
    EXPECT_GE(player.QueryPosition(), 60'000);
    player.Stop();
    EXPECT_EQ(player.QueryPlayerMode(), pmStopped);
    player.Play();
    EXPECT_LT(player.QueryPosition(), 60'000);
    EXPECT_EQ(player.PlayedXTimes(), 3);

    const QSignalSpy ends(&player, &TMPEGPlayer::OnPlayEnd);
    player.EndPos = 100;
    EXPECT_TRUE(Eventually([&] { return ends.size() == 1; }));
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(player.ReadLastError(), 0);
}

TEST_F(Sound, TheEndStaysInThePlayerModeUntilItIsReset) {
    TMPEGPlayer player;
    player.SetStreamName(MakeTone(*this / "a.mp3", 0.2));
    player.Init();
    player.Play();
    EXPECT_TRUE(Eventually([&] { return player.QueryPlayerMode() == pmEnded; }));
    EXPECT_TRUE(player.CheckPlayEnd());
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(player.QueryPlayerMode(), pmStopped);
    EXPECT_EQ(player.ResetPlayerMode(), pmStopped);
}

TEST_F(Sound, TheMPEGPlayerReadsThroughItsStreamEvents) {
    // Long enough that the engine cannot keep all of it, so that starting again goes back in the stream.
    const QString tone = MakeTone(*this / "a.mp3", 30);
    const qint64 oneSecond = QFileInfo(MakeTone(*this / "a.wav", 1)).size();
    for (const bool seekable : {true, false}) {
        SCOPED_TRACE(seekable);
        const QString heard = *this / "heard.wav";
        qputenv("LUMID_SOUND_OUTPUT", heard.toUtf8());
        TFileStream stream(tone);
        TMPEGPlayer player;
        stream.Attach(player, seekable);
        player.Init();
        player.Play();
        EXPECT_EQ(player.QueryLayer(), 3);
        player.SeekTo(player.QueryLength() - 500);
        EXPECT_TRUE(Eventually([&] { return player.CheckPlayEnd(); }));

        // The engine may also step back on its own while it reads, so only the difference tells.
        const int wentBackBefore = stream.WentBack;
        player.Play();
        EXPECT_LT(player.QueryPosition(), 500);
        EXPECT_TRUE(Eventually([&] { return player.QueryPosition() > 1000; }));
        EXPECT_GT(stream.WentBack, wentBackBefore);
        player.Close();
        EXPECT_GT(QFileInfo(heard).size(), oneSecond) << "the end and the start";
        EXPECT_EQ(stream.Opened, 1);
        EXPECT_EQ(stream.Closed, 1);
    }
}

TEST_F(Sound, StreamEventsThatAreNotAssignedGiveTheirOwnAnswers) {
    TMPEGPlayer player;
    player.FromStream = true;
    player.Init();
    EXPECT_EQ(FailureOf([&] { player.Play(); }), "Eingangs-Stream Fehler") << "a read without an event fails";
    EXPECT_EQ(player.ReadLastError(), TMPEGError::InputFailed);

    QFile file(MakeTone(*this / "a.mp3", 60));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    player.OnReadStream = [&](void* context, char* buffer, int wanted, int& read, bool& result) {
        EXPECT_EQ(context, nullptr) << "the context of an open without an event";
        read = int(file.read(buffer, wanted));
        result = true;
    };
    if (HostPathStyle() == pathWindows) {
        // The system's parser needs the length, which such a stream neither tells nor lets be found by going back.
        EXPECT_EQ(FailureOf([&] { player.Play(); }), "Eingangs-Stream Fehler");
        return;
    }
    player.Play();
    EXPECT_TRUE(player.Playing());
    EXPECT_EQ(FailureOf([&] { player.SeekTo(30'000); }), "Eingangs-Stream kann nicht durchsucht werden")
        << "a seek without an event fails";
    EXPECT_EQ(player.ReadLastError(), TMPEGError::NotSeekable);
}

TEST(MPEGPlayer, KeepsItsPriority) {
    TMPEGPlayer player;
    EXPECT_EQ(player.PlayerPriority(), TPlayPriority::Normal);
    for (const TPlayPriority priority :
         {TPlayPriority::Idle, TPlayPriority::Lowest, TPlayPriority::BelowNormal, TPlayPriority::AboveNormal,
          TPlayPriority::Highest, TPlayPriority::TimeCritical, TPlayPriority(42)}) {
        player.SetPlayerPriority(priority);
        EXPECT_EQ(player.PlayerPriority(), priority == TPlayPriority(42) ? TPlayPriority::Normal : priority);
    }
}
