#include "platform/Paths.h"

#include "support/Test.h"

TEST(ResolvePath, FindsEachComponentWithEitherSeparatorAndInAnyCase) {
    const TTempDir root;
    root.Write("Daten/Übersicht/Bild.PNG");
    QFile(root / "Daten/LIESMICH").open(QIODevice::WriteOnly);
    QFile(root / "Daten/liesmich").open(QIODevice::WriteOnly);

    const std::pair<const char*, const char*> cases[] = {
        {"DATEN\\übersicht/bild.png", "Daten/Übersicht/Bild.PNG"},
        {"daten\\", "Daten/"},
        {"daten\\Neu\\Datei.txt", "Daten/Neu/Datei.txt"},
        {"daten\\liesmich", "Daten/liesmich"},
        {"daten\\Liesmich", "Daten/LIESMICH"},
    };
    for (const auto& [written, found] : cases)
        EXPECT_EQ(ResolvePath(root / written), root / found);
    EXPECT_EQ(ResolvePath(""), "");
}
