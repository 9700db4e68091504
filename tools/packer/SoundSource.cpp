#include "packer/SoundSource.h"

#include "toolkit/Exception.h"

#include <QDataStream>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr int SampleRate = 22'050;
constexpr double ConcertPitch = 440;
constexpr int ConcertOctave = 4;
constexpr int Semitones = 12;

/// Times are in seconds. After `Decay` a tone has fallen to about a third; its overtones fall faster.
struct TInstrument {
    const char* Name;
    double Attack;
    double Decay;
    double Release;
    std::array<double, 4> Harmonics;
};

constexpr TInstrument Instruments[] = {
    {"wood", 0.001, 0.02, 0.03, {0.7, 0, 0.2, 0.1}},
    {"bell", 0.003, 0.35, 0.6, {0.7, 0.2, 0, 0.1}},
    {"piano", 0.006, 1.1, 0.3, {0.55, 0.27, 0.12, 0.06}},
    {"pad", 0.5, 12, 0.8, {0.75, 0.2, 0.05, 0}},
};

double ToPositive(const QString& word) {
    const double number = word.toDouble();
    if (!(number > 0))
        throw EReadError("not a positive number: " + word);
    return number;
}

double FrequencyOf(const QString& note) {
    static const QRegularExpression form("^([A-G])(#?)([0-8])$");
    const auto match = form.match(note);
    if (!match.hasMatch())
        throw EReadError("not a note: " + note);
    const QString octave = "C D EF G A B";
    const auto step = octave.indexOf(match.captured(1)) + match.capturedLength(2) - octave.indexOf(u'A');
    return ConcertPitch * std::exp2(match.captured(3).toInt() - ConcertOctave + double(step) / Semitones);
}

/// Reads a score line by line and adds up its tones.
class TMixer {
public:
    void ReadLine(const QStringList& words) {
        if (words[0] == "tempo")
            FBeat = 60 / ToPositive(words.value(1));
        else if (words[0] == "loop")
            FLoops = true;
        else if (words[0] == "voice")
            StartVoice(words.value(1), ToPositive(words.value(2)));
        else
            std::ranges::for_each(words, [this](const QString& word) { Play(word); });
    }

    std::vector<double> Samples() const {
        if (!FLoops || FEnd == 0)
            return FSamples;
        // What still rings at the end sounds into the beginning, so that the seam cannot be heard.
        std::vector<double> loop(FEnd);
        for (size_t i = 0; i < FSamples.size(); ++i)
            loop[i % FEnd] += FSamples[i];
        return loop;
    }

private:
    void StartVoice(const QString& name, double volume) {
        FInstrument = std::ranges::find(Instruments, name, &TInstrument::Name);
        if (FInstrument == std::end(Instruments))
            throw EReadError("not an instrument: " + name);
        FVolume = volume;
        FTime = 0;
    }

    void Play(const QString& word) {
        const double length = FBeat * (word.contains(u':') ? ToPositive(word.section(u':', 1)) : 1);
        for (const QString& note : word.section(u':', 0, 0).split(u'+')) {
            if (note != "-")
                AddTone(FrequencyOf(note), length);
        }
        FTime += length;
        FEnd = std::max(FEnd, size_t(std::lround(FTime * SampleRate)));
    }

    void AddTone(double frequency, double length) {
        const auto& [name, attack, decay, release, harmonics] = *FInstrument;
        const auto first = size_t(FTime * SampleRate);
        const auto count = size_t((length + release) * SampleRate);
        FSamples.resize(std::max(FSamples.size(), first + count));
        for (size_t n = 1; n <= harmonics.size() && double(n) * frequency * 2 < SampleRate; ++n) {
            for (size_t i = 0; i < count; ++i) {
                const double time = double(i) / SampleRate;
                const double gate = std::min(time / attack, 1.0) * std::min((length + release - time) / release, 1.0);
                FSamples[first + i] += FVolume * harmonics[n - 1] * gate * std::exp(-time * double(n) / decay) *
                                       std::sin(2 * std::numbers::pi * double(n) * frequency * time);
            }
        }
    }

    const TInstrument* FInstrument = Instruments;
    double FVolume = 1;
    double FBeat = 1;
    double FTime = 0;
    bool FLoops = false;
    size_t FEnd = 0;
    std::vector<double> FSamples;
};

QByteArray ToWavFile(const std::vector<double>& samples) {
    constexpr quint32 FormatSize = 16;
    constexpr quint32 RestOfHeader = 36;
    constexpr quint16 Pcm = 1;
    constexpr quint16 Channels = 1;
    constexpr quint16 SampleSize = sizeof(qint16);
    const auto dataSize = quint32(samples.size() * SampleSize);

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto tag = [&out](QByteArrayView text) -> QDataStream& {
        out.writeRawData(text.data(), int(text.size()));
        return out;
    };
    tag("RIFF") << RestOfHeader + dataSize;
    tag("WAVEfmt ") << FormatSize << Pcm << Channels << quint32(SampleRate) << quint32(SampleRate * SampleSize)
                    << SampleSize << quint16(SampleSize * CHAR_BIT);
    tag("data") << dataSize;
    for (const double sample : samples) {
        if (std::abs(sample) > 1)
            throw EReadError("too loud");
        out << qint16(sample * std::numeric_limits<qint16>::max());
    }
    return file;
}

} // namespace

QByteArray WavFromScore(const QString& score) {
    TMixer mixer;
    for (const QString& line : score.split(u'\n')) {
        const QStringList words = line.section(u';', 0, 0).remove(u'|').simplified().split(u' ', Qt::SkipEmptyParts);
        if (!words.isEmpty())
            mixer.ReadLine(words);
    }
    return ToWavFile(mixer.Samples());
}
