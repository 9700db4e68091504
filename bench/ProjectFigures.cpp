#include "Figure.h"
#include "menu/model/ProjectReader.h"
#include "menu/model/ProjectWriter.h"
#include "support/TempDir.h"

#include <QRandomGenerator>

namespace {

constexpr int FieldCount = 14;
constexpr int EntriesPerCategory = 100;

/// A project file with a catalogue of made-up entries.
class TLargeProject {
public:
    explicit TLargeProject(int entries) {
        TMenuProject project;
        for (int i = 0; i < FieldCount; ++i)
            project.Fields.Add(std::make_unique<TJixField>(TJixField{.Name = QString("Feld%1").arg(i), .DataIdx = i}));
        const TNodeSchema schema(project.Fields);

        TContentTree tree;
        QRandomGenerator random(1);
        TContentNode* category = nullptr;
        for (int entry = 0; entry < entries; ++entry) {
            if (entry % EntriesPerCategory == 0)
                category = AddContentNode(tree, schema, {.Type = ntCategory});
            QStringList values;
            while (values.size() < FieldCount)
                values += QString("Größe %1 von %2").arg(random.bounded(100'000)).arg(entry);
            AddContentNode(tree, schema, {.Caption = values.first(), .Values = values, .Target = category});
        }
        SaveProjectFile(File, project, tree, WriteComponentsToStream(nullptr, {}));
    }

    TWork Read() const {
        return [this] {
            TMenuProject project;
            TContentTree tree;
            LoadProjectFile(File, project, {.Tree = &tree});
        };
    }

    const TTempDir Folder;
    const QString File = Folder / "large.jix";
};

const TFigure Reading("Project: read 100,000 entries / unzip -p and xmllint", 1, [] {
    const TLargeProject project(100'000);
    const QString reference = "unzip -p '" + project.File + "' Main.xml | xmllint --noout -";
    return CompareTimes(
        project.Read(), [&] { RunShell(reference); }, 5);
});

const TFigure Growth("Project: read 100,000 entries / 10,000", LinearGoal,
                     [] { return CompareGrowth(TLargeProject(100'000).Read(), TLargeProject(10'000).Read()); });

} // namespace
