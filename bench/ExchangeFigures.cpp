#include "Figure.h"
#include "entries/Entries.h"
#include "entries/export/EntryRecords.h"
#include "entries/fields/FieldValues.h"
#include "entries/import/DirImport.h"
#include "entries/import/RecordPlacer.h"
#include "menu/objects/MenuClasses.h"
#include "project/Conversions.h"
#include "project/EditorContext.h"
#include "project/ProjectFiles.h"
#include "support/TempDir.h"
#include "toolkit/text/Format.h"

#include <QRandomGenerator>

namespace {

constexpr int EntriesPerCategory = 100;
constexpr int Many = 100'000;

/// A project of made-up programs, with the content tree and the entry editor following it as they do in the editor.
class TProgramCatalogue {
public:
    explicit TProgramCatalogue(int entries) : FEntryCount(entries) {
        RegisterMenuClasses();
        NewProject(FProject, FFile, FContext.IniName(), {});
        Fill();
    }

    // Each of these prepares a piece of work and returns it.

    TWork Save() {
        return [this] { SaveProject(FProject, FFile, FContext.IniName()); };
    }

    TWork Zip() {
        Save()();
        RunShell(Format("unzip -q '%s' -d '%s'", FFile, FFolder / "members"));
        return [this] {
            RunShell(Format("cd '%s' && rm -f ../again.zip && zip -qr ../again.zip .", FFolder / "members"));
        };
    }

    TWork Open() {
        Save()();
        return [this] { OpenProject(FProject, FFile, FContext.IniName()); };
    }

    TWork Export() {
        return [this] { ExportEntriesToFile(FTable, FProject, {}); };
    }

    TWork ImportTable() {
        Export()();
        return Import([this](TNodeBatch& batch) { ImportEntriesByName(batch, {.FileName = FTable}); });
    }

    TWork ImportFolder() {
        for (int entry = 0; entry < FEntryCount; ++entry)
            FFolder.Write(Format("CD/Ordner %d/Datei %d.exe", entry / EntriesPerCategory, entry));
        return Import([this](TNodeBatch& batch) {
            ImportDirItems(batch, FFolder.Path(), {"CD"}, nullptr,
                           {.FieldFile = "Titel", .FieldFilePath = "PfadDatei", .UseSubDirs = true, .CreateCat = true});
        });
    }

private:
    void Fill() {
        const QString description = PlainToRVFString("Ein Programm.\r\nUnd was es kann.");
        QRandomGenerator random(1);
        TNodeBatch batch(FProject);
        TContentNode* category = nullptr;
        for (int entry = 0; entry < FEntryCount; ++entry) {
            QStringList values = InitContent(FProject.Fields);
            for (const char* field : {"Titel", "BeschrKurz", "PfadDatei", "Bild", "Platz"})
                FillField(FProject.Fields, values, field, Format("Größe %d; %d", random.bounded(Many), entry));
            FillField(FProject.Fields, values, "BeschrLang", description);
            if (entry % EntriesPerCategory == 0)
                category = batch.Add({ntCategory, values.first(), values});
            batch.Add({ntEntry, values.first(), values, category});
        }
    }

    TWork Import(const std::function<void(TNodeBatch&)>& addNodes) {
        return [this, addNodes] {
            FProject.Tree.Clear();
            TNodeBatch batch(FProject, &FEntries.TreeView());
            addNodes(batch);
        };
    }

    const int FEntryCount;
    const TTempDir FFolder;
    const QString FFile = FFolder / "large.jix";
    const QString FTable = FFolder / "large.csv";
    TEditorContext FContext;
    TProject& FProject = FContext.Project;
    TEntries FEntries{FContext};
};

std::function<TComparison()> TenTimes(TWork (TProgramCatalogue::*prepare)()) {
    return [prepare] {
        TProgramCatalogue few(Many / 10);
        TProgramCatalogue many(Many);
        return CompareGrowth((many.*prepare)(), (few.*prepare)());
    };
}

const TFigure SavingAgainstZip("Editor: save 100,000 entries / zip", 1.5, [] {
    TProgramCatalogue catalogue(Many);
    return CompareTimes(catalogue.Save(), catalogue.Zip());
});
const TFigure Saving("Editor: save 100,000 entries / 10,000", LinearGoal, TenTimes(&TProgramCatalogue::Save));
const TFigure Opening("Editor: open 100,000 entries / 10,000", LinearGoal, TenTimes(&TProgramCatalogue::Open));
const TFigure Exporting("Editor: export 100,000 entries / 10,000", LinearGoal, TenTimes(&TProgramCatalogue::Export));
const TFigure TableImport("Editor: import 100,000 CSV records / 10,000", LinearGoal,
                          TenTimes(&TProgramCatalogue::ImportTable));
const TFigure FolderImport("Editor: import 100,000 files / 10,000", LinearGoal,
                           TenTimes(&TProgramCatalogue::ImportFolder));

} // namespace
