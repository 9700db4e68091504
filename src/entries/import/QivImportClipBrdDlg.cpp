#include "entries/import/QivImportClipBrdDlg.h"

#include "entries/widgets/DialogParts.h"

namespace {

constexpr QSize MinimumSize(300, 320);
constexpr QSize DefaultSize(460, 460);

} // namespace

TQivImportClipBrdDlg::TQivImportClipBrdDlg(TQivImportDlg& impDlg, QWidget* parent)
    : TQivCustomImportDlg(impDlg, impDlg.HelpContextClipBrd, parent) {
    if (impDlg.Caption.isEmpty())
        setWindowTitle("Einträge einfügen");
    auto* page = new QVBoxLayout(this);
    page->addWidget(CreateNote("In der linken Spalte befinden sich die Felder der Daten, die sich in der "
                               "Zwischenablage befinden. Geben Sie in der rechten Spalte an, in welches Feld des "
                               "geöffneten Projekts diese Daten eingefügt werden sollen."));
    page->addWidget(FRows, 1);
    page->addWidget(CreateDialogButtons(*this));
    setMinimumSize(MinimumSize);
    resize(DefaultSize);
}

bool TQivImportClipBrdDlg::Import() {
    const TTableSource source{.Text = FImpDlg.OnGetClipBrdText ? FImpDlg.OnGetClipBrdText() : std::nullopt,
                              .SepField = FImpDlg.ClipBrdSepField,
                              .SepText = FImpDlg.ClipBrdSepText};
    if (!source.Text)
        return false;
    ReadFieldNames(source);
    if (FRows->HasChoice(ImportIgnoreKey) && exec() != Accepted)
        return false;
    const TImportResult result = RunImport({.Source = source});
    return result.RecordCount > result.ErrorCount;
}
