#include "platform/CodecDialogs.h"
#include "platform/MediaEngine.h"
#include "platform/Sound.h"
#include "platform/VideoCodecs.h"
#include "platform/windows/Win32.h"
#include "platform/windows/media/Enumerators.h"
#include "platform/windows/media/FrameStore.h"
#include "platform/windows/media/MpegHeader.h"
#include "platform/windows/media/WaveWriter.h"
#include "support/Test.h"

#include <QSignalSpy>
#include <mmsystem.h>
#include <vfw.h>

namespace {

constexpr int FramesPerSec = 10;

/// Three seconds of 64 x 48 pixels, red, green and blue in turn, with a white first line.
QString WriteVideo(const QString& path) {
    BITMAPINFOHEADER format{.biSize = sizeof format, .biWidth = 64, .biHeight = 48, .biPlanes = 1, .biBitCount = 24};
    format.biSizeImage = 64 * 48 * 3;
    AVISTREAMINFOW info{.fccType = streamtypeVIDEO, .dwScale = 1, .dwRate = FramesPerSec, .rcFrame = {0, 0, 64, 48}};
    IAVIFile* file = nullptr;
    IAVIStream* stream = nullptr;
    AVIFileInit();
    EXPECT_EQ(AVIFileOpenW(&file, Wide(path), OF_CREATE | OF_WRITE, nullptr), 0);
    EXPECT_EQ(AVIFileCreateStreamW(file, &stream, &info), 0);
    AVIStreamSetFormat(stream, 0, &format, sizeof format);
    for (int frame = 0; frame < 3 * FramesPerSec; ++frame) {
        QByteArray pixel(3, '\0');
        pixel[2 - frame / FramesPerSec] = '\xff';
        QByteArray bitmap = pixel.repeated(64 * 47) + QByteArray(64 * 3, '\xff');
        AVIStreamWrite(stream, frame, 1, bitmap.data(), LONG(bitmap.size()), AVIIF_KEYFRAME, nullptr, nullptr);
    }
    AVIStreamRelease(stream);
    AVIFileRelease(file);
    AVIFileExit();
    return path;
}

/// Half a second at 8000 samples of 16 bits.
const QByteArray Samples = QByteArray("tone").repeated(2000);

QString WriteSound(const QString& path) {
    const WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 8000, 16000, 2, 16, 0};
    TWaveWriter writer;
    EXPECT_TRUE(writer.Open(path));
    writer.SetFormat(QByteArray(reinterpret_cast<const char*>(&format), sizeof format));
    writer.Write(Samples);
    return path;
}

/// A file read as the program's own stream, which counts how it was opened and closed. Without seeking it also
/// keeps its size to itself.
class TFileStream : public TMediaStream {
public:
    explicit TFileStream(const QString& fileName, bool seekable = true) : FFile(fileName), FSeekable(seekable) {}

    void Open(bool& seekable) override {
        Opened += FFile.open(QIODevice::ReadOnly);
        seekable = FSeekable;
    }
    void Close() override {
        FFile.close();
        ++Closed;
    }
    qint64 Read(char* buffer, qint64 size) override { return FFile.read(buffer, size); }
    bool Seek(qint64 position) override { return FSeekable && FFile.seek(position); }
    bool Rewind() override { return FFile.seek(0); }
    qint64 Size() override { return FSeekable ? FFile.size() : -1; }

    int Opened = 0;
    int Closed = 0;

private:
    QFile FFile;
    const bool FSeekable;
};

class MediaEngine : public testing::Test {
protected:
    bool Shows(QColor color) const {
        return Eventually([&] { return !Engine.Frame().isNull() && Engine.Frame().pixelColor(10, 20) == color; });
    }
    bool Ends() const {
        return Eventually([&] { return !Engine.IsPlaying(); }) && Engine.IsOpen();
    }

    TTempDir Dir;
    TMediaEngine Engine;
};

} // namespace

TEST_F(MediaEngine, OpensPausedOnTheFirstFrameAndKnowsTheFile) {
    ASSERT_EQ(Engine.Open(WriteVideo(Dir / "Grüße.avi")), meNone);
    const TMediaInfo info = Engine.Info();
    EXPECT_EQ(info.VideoSize, QSize(64, 48));
    EXPECT_EQ(info.LengthMs, 3000);
    EXPECT_EQ(info.Frames, 30);
    EXPECT_TRUE(info.Seekable);
    EXPECT_FALSE(Engine.IsPlaying());
    ASSERT_TRUE(Shows(Qt::red));
    EXPECT_EQ(Engine.Frame().pixelColor(0, 0), Qt::white) << "upright";

    Engine.SetFrameSize({31, 90});
    EXPECT_EQ(Engine.Frame().size(), QSize(31, 90));
}

TEST_F(MediaEngine, SeeksAndStepsExactlyWithinTheFile) {
    ASSERT_EQ(Engine.Open(WriteVideo(Dir / "clip.avi")), meNone);
    Engine.Seek(1900);
    EXPECT_TRUE(Shows(Qt::green));
    Engine.Step(1);
    EXPECT_TRUE(Shows(Qt::blue));
    Engine.Seek(-5);
    EXPECT_TRUE(Shows(Qt::red));
    Engine.Seek(99'000);
    EXPECT_TRUE(Shows(Qt::blue));
    EXPECT_EQ(Engine.Position(), 2900);
}

TEST_F(MediaEngine, ReportsEachEndOnceUnlessItLoops) {
    const QSignalSpy ends(&Engine, &TMediaEngine::OnEnd);
    ASSERT_EQ(Engine.Open(WriteVideo(Dir / "clip.avi")), meNone);
    for (const int round : {1, 2}) {
        Engine.Seek(2700);
        Engine.Play();
        ASSERT_TRUE(Ends());
        EXPECT_EQ(ends.count(), round);
    }
    Engine.SetLoop(true);
    Engine.Play();
    EXPECT_TRUE(Shows(Qt::red));
    EXPECT_TRUE(Engine.IsPlaying());
    EXPECT_EQ(ends.count(), 2);
}

TEST_F(MediaEngine, PlaysSoundIntoAFile) {
    ASSERT_EQ(Engine.Open(WriteSound(Dir / "tone.wav"), Dir / "heard.wav"), meNone);
    EXPECT_EQ(Engine.Info().SampleRate, 8000);
    EXPECT_EQ(Engine.Info().LengthMs, 500);
    Engine.Play();
    ASSERT_TRUE(Ends());
    Engine.Close();
    EXPECT_TRUE(Dir.Read("heard.wav").endsWith(Samples));

    EXPECT_EQ(Engine.Open(Dir / "tone.wav", Dir / "missing/heard.wav"), meOutput);
}

TEST_F(MediaEngine, PlaysAStreamAndClosesItWithTheFile) {
    WriteSound(Dir / "tone.wav");
    for (const bool seekable : {true, false}) {
        SCOPED_TRACE(seekable);
        TFileStream stream(Dir / "tone.wav", seekable);
        ASSERT_EQ(Engine.Open(stream, Dir / "heard.wav"), meNone);
        EXPECT_EQ(Engine.Info().LengthMs, 500);
        Engine.Play();
        ASSERT_TRUE(Ends());
        EXPECT_EQ(stream.Closed, 0);
        Engine.Close();
        EXPECT_EQ(stream.Opened, 1);
        EXPECT_EQ(stream.Closed, 1);
        EXPECT_TRUE(Dir.Read("heard.wav").endsWith(Samples));
    }

    TFileStream missing(Dir / "missing.wav");
    EXPECT_EQ(Engine.Open(missing), meUnreadable);
    EXPECT_EQ(missing.Closed, 1);
}

TEST_F(MediaEngine, RefusesWhatIsNoMediaFile) {
    for (const QString& name : {Dir / "missing.avi", Dir.Write("text.avi", "no video"), Dir.Write("empty.wav"),
                                QString("http://localhost/clip.avi")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Engine.Open(name), meUnreadable);
        EXPECT_FALSE(Engine.IsOpen());
    }
}

TEST(FrameStore, ReadsPaddedLinesInEitherOrderAndRefusesAShortBitmap) {
    const QByteArray blueThenRed("\xff\0\0-\0\0\xff-", 8);
    for (const int height : {2, -2}) {
        TFrameStore frames;
        frames.SetSource(1, height);
        EXPECT_FALSE(frames.Put(blueThenRed.chopped(1)));
        ASSERT_TRUE(frames.Put(blueThenRed));
        EXPECT_EQ(frames.Frame().pixelColor(0, 0), height > 0 ? Qt::red : Qt::blue);
    }
}

TEST(MpegHeader, TellsTheLayerOfTheFirstFrameBehindATag) {
    const QByteArray tag = QByteArray("ID3\4\0\0\0\0\1\0", 10) + QByteArray(128, 'x');
    const std::pair<QByteArray, int> cases[] = {
        {"\xFF\xFB\x90\x64", 3},
        {"\xFF\xFD\x90\x64", 2},
        {"\xFF\xFF\x90\x64", 1},
        {tag + QByteArray(20, '\0') + "\xFF\xFB\x90\x64", 3},
        {tag + "\xFF\xFB\xF0\x64", 0}, // no such bit rate
        {"RIFF\xFF\xFB\x90\x64", 0},
        {"", 0},
    };
    for (const auto& [bytes, layer] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(MpegLayerOf([&](qint64 position, qint64 size) { return bytes.mid(position, size); }), layer);
    }
}

TEST(StreamSource, ItsEnumeratorsSayWhetherTheyCouldSkipAllThatWasAsked) {
    const ComPtr<IEnumMediaTypes> types(new TTypeEnumerator({AM_MEDIA_TYPE{}, AM_MEDIA_TYPE{}}));
    EXPECT_EQ(types->Skip(2), S_OK) << "to the end exactly";
    EXPECT_EQ(types->Skip(1), S_FALSE);
    types->Reset();
    EXPECT_EQ(types->Skip(1), S_OK);
    EXPECT_EQ(types->Skip(2), S_FALSE);

    types->Reset();
    AM_MEDIA_TYPE* given[3] = {};
    ULONG fetched = 0;
    EXPECT_EQ(types->Next(3, given, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 2U);
    for (AM_MEDIA_TYPE* type : given)
        CoTaskMemFree(type);
}

TEST(SoundEffect, PlaysAndThenReleasesItsFile) {
    const TTempDir dir;
    TSoundEffect sound;
    sound.Play(dir / "missing.wav");
    EXPECT_FALSE(sound.IsPlaying());
    sound.Play(WriteSound(dir / "click.wav"));
    EXPECT_TRUE(sound.IsPlaying());
    ASSERT_TRUE(Eventually([&] { return !sound.IsPlaying(); }));
    EXPECT_TRUE(QFile::remove(dir / "click.wav"));
}

TEST(VideoCodecs, HaveNoDialogsWhenTheyCannotBeOpened) {
    const TVideoCodec missing{StringToFourCC("vidc"), StringToFourCC("qq99")};
    const TCodecDialogs dialogs = DialogsOf(missing);
    EXPECT_FALSE(dialogs.HasAbout || dialogs.HasConfig);
    ShowCodecAbout(missing, nullptr);
    ConfigureCodec(missing, nullptr);
}

TEST(VideoCodecs, ListsTheSystemsOwnOnceWithTheirDescriptions) {
    QStringList descriptions;
    for (const TVideoCodec& codec : InstalledVideoCodecs()) {
        if (codec.FourCC == StringToFourCC("MRLE") || codec.FourCC == StringToFourCC("mrle"))
            descriptions << codec.Description;
    }
    EXPECT_THAT(descriptions, ElementsAre(testing::Ne("")));
}
