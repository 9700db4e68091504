#include "entries/import/QivCustomImportDlg.h"

#include "components/lists/MessageDlgWithList.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/HelpSystem.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/WaitCursor.h"

#include <QScopeGuard>

namespace {

void Fire(const auto& event, const auto&... arguments) {
    if (event)
        event(arguments...);
}

TImportResult ImportBetweenEvents(const TQivImportDlg& impDlg, const TTableImport& job) {
    const TWaitCursor hourglass;
    Fire(impDlg.OnBeforeImport);
    const auto after = qScopeGuard([&] { Fire(impDlg.OnAfterImport); });
    return ImportTable(job, impDlg.FieldNames);
}

} // namespace

TQivCustomImportDlg::TQivCustomImportDlg(TQivImportDlg& impDlg, int helpContext, QWidget* parent)
    : QDialog(parent), FImpDlg(impDlg), FRows(new TAssignmentRows(impDlg)) {
    setWindowTitle(impDlg.Caption);
    SetHelpContext(*this, helpContext);
    auto* state = new TWndStateSaver(this);
    state->IniName = impDlg.IniName;
    state->IniFormat = impDlg.IniFormat;
}

void TQivCustomImportDlg::ReadFieldNames(const TTableSource& source) {
    FRows->Clear();
    Fire(FImpDlg.OnBeforeReadFieldNames);
    const QStringList names = ReadColumnNames(source);
    FRows->Build(names);
    Fire(FImpDlg.OnAfterReadFieldNames, names);
}

TImportResult TQivCustomImportDlg::RunImport(TTableImport job) {
    job.Map = FRows->FieldMap();
    job.OnRecord = [this](const TStringStrList& keysValues) { Fire(FImpDlg.OnImportRecord, keysValues); };
    FImpDlg.Errors.clear();
    const TImportResult result = ImportBetweenEvents(FImpDlg, job);
    FImpDlg.Errors = result.Errors;
    if (result.ErrorCount > 0)
        MessageDlgWithList(Format("Beim Import sind Fehler aufgetreten. %d von %d Datensätzen wurden nicht importiert.",
                                  result.ErrorCount, result.RecordCount),
                           mtWarning, {mrOk}, result.Errors);
    return result;
}
