#include "Figure.h"
#include "entries/Entries.h"
#include "menu/objects/MenuClasses.h"
#include "project/EditorContext.h"
#include "project/ProjectFiles.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QRandomGenerator>

namespace {

constexpr int EntriesPerCategory = 100;
constexpr int Steps = 80;

/// The entries view of a project with a catalogue of made-up entries, all of them expanded.
class TCatalogue {
public:
    explicit TCatalogue(int entries) {
        RegisterMenuClasses();
        NewProject(FContext.Project, FFolder / "large.jix", FContext.IniName(), {});
        Fill(entries);
        auto* row = new QHBoxLayout(&FWindow);
        row->addWidget(&FEntries.TreeView());
        row->addWidget(FEntries.Inputs(), 1);
        FWindow.resize(1100, 700);
        FWindow.show();
        QApplication::processEvents();
    }

    /// Steps through the entries of the last category, and paints each step.
    void Step(bool edit) {
        Run("acLast");
        for (int step = 0; step < Steps; ++step) {
            if (edit)
                FEntries.Editor().TitleInput()->eValue().insert("x");
            Run("acPrev");
        }
    }

    void Sort() {
        Run("acSortTreeDown");
        Run("acSortTreeUp");
    }

private:
    void Fill(int entries) {
        TContentTree& tree = FContext.Project.Tree;
        const TNodeSchema schema = FContext.Project.Schema();
        const TContentTree::TUpdate update(tree);
        QRandomGenerator random(1);
        TContentNode* category = nullptr;
        for (int entry = 0; entry < entries; ++entry) {
            const QString title = QString("Titel %1").arg(random.generate());
            if (entry % EntriesPerCategory == 0)
                category = AddContentNode(tree, schema, {ntCategory, title, {title}});
            AddContentNode(tree, schema, {ntEntry, title, {title}, category});
        }
        tree.SetAllExpanded(true);
    }

    void Run(const char* action) {
        FContext.Actions[action]->trigger();
        QApplication::processEvents();
    }

    const TTempDir FFolder;
    TEditorContext FContext;
    QWidget FWindow;
    TEntries FEntries{FContext};
};

TComparison AgainstFewEntries(bool edit) {
    TCatalogue many(100'000);
    TCatalogue few(100);
    return CompareTimes([&] { many.Step(edit); }, [&] { few.Step(edit); }, 15);
}

const TFigure Selecting("Entries: select among 100,000 / among 100", SameGoal, [] { return AgainstFewEntries(false); });
const TFigure Editing("Entries: edit among 100,000 / among 100", SameGoal, [] { return AgainstFewEntries(true); });
const TFigure Sorting("Entries: sort 100,000 / 10,000", LinearGoal, [] {
    TCatalogue many(100'000);
    TCatalogue few(10'000);
    return CompareGrowth([&] { many.Sort(); }, [&] { few.Sort(); });
});

} // namespace
