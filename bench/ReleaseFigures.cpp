#include "Figure.h"
#include "project/Project.h"
#include "publishing/release/ProjectCheck.h"
#include "support/TempDir.h"

#include <QDir>

namespace {

/// The hard case: all files lie in one folder, each entry names one in another letter case, and one that is missing.
void Fill(TProject& project, const TTempDir& folder, int entries) {
    project.SetFileName(folder / "large.jix");
    project.Design.Reset();
    for (const int index : {0, 1}) {
        project.Fields.Add(std::make_unique<TJixField>(
            TJixField{.Name = QString("Datei%1").arg(index), .FieldType = cftFile, .DataIdx = index}));
    }
    QDir(folder.Path()).mkdir("Data");
    const TNodeSchema schema = project.Schema();
    for (int entry = 0; entry < entries; ++entry) {
        QFile(folder / QString("Data/Bild%1.png").arg(entry)).open(QFile::WriteOnly);
        AddContentNode(project.Tree, schema,
                       {.Values = {QString("data\\bild%1.png").arg(entry), QString("Data\\Weg%1.png").arg(entry)}});
    }
}

const TFigure Growth("Release check: 50,000 entries / 5,000", LinearGoal, [] {
    const TTempDir largeFolder, smallFolder;
    TProject large, small;
    Fill(large, largeFolder, 50'000);
    Fill(small, smallFolder, 5'000);
    return CompareGrowth([&] { CheckProject(large, largeFolder.Path(), {}); },
                         [&] { CheckProject(small, smallFolder.Path(), {}); });
});

} // namespace
