#include "platform/Clipboard.h"

#include "support/Test.h"

#include <QMimeData>

TEST(Clipboard, CopiedFilesPasteInEveryFileManager) {
    const std::unique_ptr<QMimeData> data(CopiedFiles({"/medium/Neue Bilder/Menü.jix", "/medium/Data"}));
    EXPECT_THAT(data->urls(),
                ElementsAre(QUrl::fromLocalFile("/medium/Neue Bilder/Menü.jix"), QUrl::fromLocalFile("/medium/Data")));
    EXPECT_EQ(data->data("x-special/gnome-copied-files"),
              "copy\nfile:///medium/Neue%20Bilder/Men%C3%BC.jix\nfile:///medium/Data");
}
