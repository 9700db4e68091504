#include "toolkit/ui/Icons.h"

#include "support/Test.h"

namespace {

bool IsBlank(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y).alpha() > 0)
                return false;
        }
    }
    return true;
}

} // namespace

TEST(Icons, GiveEachSizeFromThePictureNearestAboveIt) {
    const QIcon icon = Icon("edit-copy");
    for (const int size : {16, 20, 48, 200}) {
        SCOPED_TRACE(size);
        const QImage picture = icon.pixmap(QSize(size, size), 1).toImage();
        EXPECT_EQ(picture.size(), QSize(std::min(size, 96), std::min(size, 96)));
        EXPECT_FALSE(IsBlank(picture));
    }
    EXPECT_NE(icon.pixmap(QSize(16, 16), 1, QIcon::Disabled).toImage(), icon.pixmap(QSize(16, 16), 1).toImage());
}
