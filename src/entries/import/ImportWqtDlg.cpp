#include "entries/import/ImportWqtDlg.h"

#include "entries/import/WqtFile.h"

TImportWqtDlg::TImportWqtDlg(TEditorContext& context, TContentTreeView& view)
    : TFixedFileImportDlg(
          context, view,
          {.Title = "Opalstart importieren",
           .Heading = "Hier können die Feldinhalte einer Opalstart 2.0 Datei (*.wqt) ins aktuelle Projekt einlesen "
                      "werden. Die Oberfläche (Skin) wird nicht gelesen. Für automatische Feldzuordnungen sollten Sie "
                      "ein Projekt mit der Vorlage \"Aqua\" angelegt und geöffnet haben. Bitte prüfen Sie nach dem "
                      "Importieren alle Ordnerangaben im Projekt. Vantrelo Lumid benötigt im Gegensatz zum Programm "
                      "Opalstart zwingend relative Pfadangaben. Mehr unter Hilfe.",
           .SourceColumn = "Felder in der Wqt-Datei",
           .Values = WqtValues(),
           .Filter = "Opalstart Dateien (*.wqt)|*.wqt",
           .RecentSection = "MRU\\ImportFileWqt",
           .HelpContext = 216}) {}

QString TImportWqtDlg::Import(TNodeBatch& batch, const QString& fileName, const TFieldChoices& choices) const {
    ImportWqtFile(batch, fileName, choices);
    return "Import abgeschlossen.";
}
