#include "packer/SoundSource.h"

#include "support/Test.h"
#include "toolkit/Exception.h"

#include <QtEndian>

namespace {

constexpr int HeaderSize = 44;
constexpr int RateOffset = 24;

/// How often the wave rises through zero in that second.
int PitchInSecond(const QByteArray& wav, int second) {
    const int rate = qFromLittleEndian<qint32>(wav.data() + RateOffset);
    const auto at = [&](int i) { return qFromLittleEndian<qint16>(wav.data() + HeaderSize + 2 * (second * rate + i)); };
    int count = 0;
    for (int i = 1; i < rate; ++i)
        count += at(i - 1) < 0 && at(i) >= 0;
    return count;
}

} // namespace

TEST(SoundSource, PlaysNotesAtTheirPitchAndTime) {
    const QByteArray wav = WavFromScore("tempo 120 ; zwei je Sekunde\nvoice pad 0.5\n-:2 A4:2 | -:2 F#5:2");
    EXPECT_EQ(PitchInSecond(wav, 0), 0);
    EXPECT_NEAR(PitchInSecond(wav, 1), 440, 2);
    EXPECT_NEAR(PitchInSecond(wav, 3), 740, 2);
}

TEST(SoundSource, ALoopEndsOnItsLastBeatAndRingsIntoItsFirst) {
    const QByteArray wav = WavFromScore("loop\nvoice pad 0.5\n- A4");
    ASSERT_EQ(wav.size(), HeaderSize + 2 * 2 * qFromLittleEndian<qint32>(wav.data() + RateOffset));
    EXPECT_GT(PitchInSecond(wav, 0), 0);
}

TEST(SoundSource, RefusesMistakes) {
    for (const char* score : {"H4", "C4:x", "tempo 0", "voice tuba 1", "voice pad 3\nC4"})
        EXPECT_THROW(WavFromScore(score), EReadError) << score;
}
