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
constexpr double GrowthGoal = 12;
constexpr int Runs = 3;

/// A project of made-up programs, with the content tree and the entry editor following it as they do in the editor.
class TProgramCatalogue {
public:
    explicit TProgramCatalogue(int entries) : FEntryCount(entries) {
        RegisterMenuClasses();
        NewProject(FProject, FFile, FContext.IniName(), {});
        Fill();
    }

    double SaveTime() {
        return BestTime([this] { SaveProject(FProject, FFile, FContext.IniName()); }, Runs);
    }

    /// After a save.
    double ZipTime() const {
        const QString members = Format("cd '%s' && ", FFolder / "members");
        RunShell(Format("unzip -q '%s' -d '%s'", FFile, FFolder / "members"));
        return BestTime([&] { RunShell(members + "rm -f ../again.zip && zip -qr ../again.zip ."); }, Runs);
    }

    double OpenTime() {
        SaveProject(FProject, FFile, FContext.IniName());
        return BestTime([this] { OpenProject(FProject, FFile, FContext.IniName()); }, Runs);
    }

    double ExportTime() {
        return BestTime([this] { ExportEntriesToFile(FTable, FProject, {}); }, Runs);
    }

    double TableImportTime() {
        ExportEntriesToFile(FTable, FProject, {});
        return ImportTime([this](TNodeBatch& batch) { ImportEntriesByName(batch, {.FileName = FTable}); });
    }

    double FolderImportTime() {
        for (int entry = 0; entry < FEntryCount; ++entry)
            FFolder.Write(Format("CD/Ordner %d/Datei %d.exe", entry / EntriesPerCategory, entry));
        return ImportTime([this](TNodeBatch& batch) {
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

    double ImportTime(const std::function<void(TNodeBatch&)>& addNodes) {
        return BestTime(
            [&] {
                FProject.Tree.Clear();
                TNodeBatch batch(FProject, &FEntries.TreeView());
                addNodes(batch);
            },
            Runs);
    }

    const int FEntryCount;
    const TTempDir FFolder;
    const QString FFile = FFolder / "large.jix";
    const QString FTable = FFolder / "large.csv";
    TEditorContext FContext;
    TProject& FProject = FContext.Project;
    TEntries FEntries{FContext};
};

std::function<TComparison()> TenTimes(double (TProgramCatalogue::*time)()) {
    return [time] {
        const double few = (TProgramCatalogue(Many / 10).*time)();
        return TComparison{(TProgramCatalogue(Many).*time)(), few};
    };
}

const TFigure SavingAgainstZip("Editor: save 100,000 entries / zip", 1.5, [] {
    TProgramCatalogue catalogue(Many);
    return TComparison{catalogue.SaveTime(), catalogue.ZipTime()};
});
const TFigure Saving("Editor: save ten times the entries", GrowthGoal, TenTimes(&TProgramCatalogue::SaveTime));
const TFigure Opening("Editor: open ten times the entries", GrowthGoal, TenTimes(&TProgramCatalogue::OpenTime));
const TFigure Exporting("Editor: export ten times the entries", GrowthGoal, TenTimes(&TProgramCatalogue::ExportTime));
const TFigure TableImport("Editor: import ten times the CSV records", GrowthGoal,
                          TenTimes(&TProgramCatalogue::TableImportTime));
const TFigure FolderImport("Editor: import ten times the files", GrowthGoal,
                           TenTimes(&TProgramCatalogue::FolderImportTime));

} // namespace
