#include "entries/import/QivImportDlg.h"

#include "entries/import/QivImportClipBrdDlg.h"
#include "entries/import/QivImportForm.h"

#include <QScopeGuard>

bool TQivImportDlg::Execute(QWidget* parent) {
    const auto forgetFields = qScopeGuard([this] { FieldNames.Clear(); });
    constexpr char Section[] = "QivImportDlg";
    TQivImportForm form(*this, parent);
    form.LoadFromIni(TQivIni(IniName, IniFormat), Section);
    const bool accepted = form.exec() == QDialog::Accepted;
    if (!IniName.isEmpty()) {
        TQivIni ini(IniName, IniFormat);
        form.SaveToIni(ini, Section);
    }
    return accepted;
}

bool TQivImportDlg::ImportFromClipbrd(QWidget* parent) {
    const auto forgetFields = qScopeGuard([this] { FieldNames.Clear(); });
    return TQivImportClipBrdDlg(*this, parent).Import();
}
