#include "foundation/settings/QivIni.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "toolkit/io/FileNames.h"

#include <QDirIterator>
#include <QImage>

namespace {

QStringList FilesIn(const QString& folder, const QStringList& masks) {
    QStringList files;
    for (QDirIterator found(folder, masks, QDir::Files); found.hasNext();)
        files += found.next();
    return files;
}

const QStringList Pictures = {"*.bmp", "*.ico", "*.jpg", "*.png"};
const QStringList Sounds = {"*.wav", "*.mp3"};

} // namespace

TEST(ShippedMaterial, FillsEveryGroupThatTheOpenDialogsOffer) {
    const struct {
        const char* Folder;
        QStringList Masks;
    } groups[] = {{"Oberfläche/Hintergründe", Pictures},
                  {"Oberfläche/Rahmen", Pictures},
                  {"Oberfläche/Schalter fest", Pictures},
                  {"Oberfläche/Schalter", Pictures},
                  {"Oberfläche/Sonstige Bilder", Pictures},
                  {"Oberfläche/Sonstige Bilder", {"*.ico"}},
                  {"Musik", Sounds},
                  {"Sound", Sounds}};
    for (const auto& group : groups) {
        SCOPED_TRACE(group.Folder);
        const QStringList files = FilesIn(StagePath("Material/") + group.Folder, group.Masks);
        EXPECT_THAT(files, testing::Not(IsEmpty()));
        for (const QString& file : files)
            EXPECT_GT(QFileInfo(file).size(), 44) << qPrintable(file);
    }
}

// A description that does not fit its picture cuts the states apart in the wrong places or stretches the corners.
TEST(ShippedMaterial, DescribesEachPictureAsItIsDrawn) {
    const QString surface = StagePath("Material/Oberfläche/");
    for (const QString& strip :
         FilesIn(surface + "Schalter", {"*.png"}) + FilesIn(surface + "Schalter fest", {"*.png"}))
        EXPECT_TRUE(QFileInfo::exists(ChangeFileExt(strip, ".txt"))) << qPrintable(strip) << " is a strip of states";

    for (QDirIterator found(surface, {"*.txt"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        const QString file = found.next();
        SCOPED_TRACE(qPrintable(file));
        const QImage picture(ChangeFileExt(file, ".png"));
        ASSERT_FALSE(picture.isNull());
        const TQivIni description(file);

        int height = picture.height();
        if (const int count = description.ReadInteger("Schalter", "Anzahl", -1); count != -1) {
            ASSERT_GT(count, 0);
            EXPECT_EQ(picture.height() % count, 0);
            height = picture.height() / count;
            QSet<int> positions;
            for (const char* state : {"NichtGedrückt", "Gedrückt", "Deaktiviert", "Mausbewegung", "Fokussiert"}) {
                const int position = description.ReadInteger("Positionen", state, -1);
                EXPECT_TRUE(position >= 1 && position <= count) << state;
                positions += position;
            }
            EXPECT_EQ(positions.size(), std::min(count, 5));
        }

        const auto border = [&](const char* key) { return description.ReadInteger("Kachelränder", key, 0); };
        EXPECT_LT(border("Links") + border("Rechts"), picture.width());
        EXPECT_LT(border("Oben") + border("Unten"), height);
        EXPECT_TRUE(description.SectionExists("Schalter") || description.SectionExists("Kachelränder"));
    }
}
