#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/graphics/ImageList.h"
#include "toolkit/graphics/PictureAnimation.h"

TEST(Picture, KeepsItsFileAndKindThroughTheStoredForm) {
    const struct {
        const char* Format;
        QByteArray Prefix;
        int SizeField;
    } cases[] = {
        {"bmp", "\7TBitmap", 4}, {"jpeg", "\12TJPEGImage", 4}, {"png", "\11TPngImage", 0}, {"ico", "\5TIcon", 0}};
    const TTempDir dir;
    for (const auto& [format, prefix, sizeField] : cases) {
        SCOPED_TRACE(format);
        ASSERT_TRUE(FilledImage({16, 16}, Qt::red).save(dir / "picture.dat", format));
        const QByteArray stored = TPicture::FromFile(dir / "PICTURE.DAT").ToStored();
        EXPECT_TRUE(stored.startsWith(prefix));
        EXPECT_EQ(stored.mid(prefix.size() + sizeField), dir.Read("picture.dat"));
        EXPECT_EQ(TPicture::FromStored(stored).Size(), QSize(16, 16));
    }
}

TEST(Picture, ConvertsOtherFormatsAndRefusesWhatIsNoPicture) {
    EXPECT_EQ(TPicture::FromBytes("P3 1 1 255 255 0 0 ").Kind(), pkBitmap);
    EXPECT_THROW(TPicture::FromBytes("no picture"), EInvalidGraphic);
    EXPECT_THROW(TPicture::FromBytes({}), EInvalidGraphic);
    EXPECT_THROW(TPicture::FromStored("\7TBitmap\xff\xff\xff\x7f"), EReadError);

    const TPicture damaged = TPicture::FromStored("\11TPngImage???");
    EXPECT_TRUE(damaged.IsEmpty());
    EXPECT_EQ(damaged.ToStored(), "\11TPngImage???");
}

TEST(PictureAnimation, LoopsAlthoughTheFileDoesNotAskForIt) {
    TPictureAnimation animation;
    animation.Start(TPicture::FromBytes(RedThenBlueGif()));
    QList<QColor> shown{animation.Frame().pixelColor(0, 0)};
    QObject::connect(&animation, &TPictureAnimation::OnFrameChanged,
                     [&] { shown.append(animation.Frame().pixelColor(0, 0)); });
    ASSERT_TRUE(Eventually([&] { return shown.size() >= 4; }));
    EXPECT_EQ(shown.first(4), (QList<QColor>{Qt::red, Qt::blue, Qt::red, Qt::blue}));

    animation.Start(TPicture(FilledImage({1, 1}, Qt::green)));
    EXPECT_FALSE(animation.IsRunning());
}

TEST(ImageList, MaskSurvivesItsTwoStoredHalves) {
    QImage image = FilledImage({2, 1}, Qt::red);
    image.setPixelColor(1, 0, Qt::magenta);
    TImageList icons({3, 1});
    icons.AddMasked(image, clFuchsia);
    EXPECT_EQ(icons.Mask(0).pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(icons.Mask(0).pixelColor(1, 0), QColor(Qt::white));

    const QImage restored = icons.Image(icons.Add(icons.Bitmap(0), icons.Mask(0)));
    EXPECT_EQ(restored.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(restored.pixelColor(1, 0).alpha(), 0);
    EXPECT_EQ(restored.pixelColor(2, 0).alpha(), 0);
    EXPECT_TRUE(icons.Bitmap(2).isNull());
}
