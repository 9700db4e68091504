#include "entries/import/ImportDlg.h"

#include "entries/import/OldEntryFile.h"
#include "toolkit/text/Format.h"

TImportDlg::TImportDlg(TEditorContext& context, TContentTreeView& view)
    : TFixedFileImportDlg(
          context, view,
          {.Title = "Importieren",
           .Heading = "Hier können die Feldinhalte einer alten Jix-Datei ins aktuelle Projekt einlesen werden. Eine "
                      "alte Jix-Datei ist eine Datei, die mit Vuk Lumid-R 2.0 bis 3.5 erstellt wurde.",
           .SourceColumn = "Felder in der alten Datei",
           .Values = TOldEntryFile::Values(),
           .Filter = "Alte Jix-Dateien (*.jix)|*.jix",
           .DefaultExt = "jix",
           .RecentSection = "MRU\\ImportFileOld",
           .HelpContext = 204}) {}

QString TImportDlg::Import(TNodeBatch& batch, const QString& fileName, const TFieldChoices& choices) const {
    const TOldEntryFile file(fileName);
    file.Import(batch, choices);
    return Format("Von %d Einträgen wurden %d eingelesen.", file.Count(), batch.Count());
}
