#include "player/dialogs/SearchDlg.h"

#include "foundation/settings/CustomIniFile.h"
#include "foundation/text/Lists.h"
#include "player/dialogs/SearchForm.h"
#include "player/util/IndexedStrings.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <utility>

namespace {

QString HistorySection(const QString& section) {
    return "MRU\\" + section;
}

QString OptionsSection(const QString& section) {
    return HistorySection(section) + "\\Options";
}

} // namespace

bool TSearchDlg::Execute() {
    if (!std::exchange(FSearchInFieldInitDone, true))
        FSearchInIndex = std::max(IndexOfTextInArray(SearchIn, FSearchInField), 0);

    TSearchForm form(*this, QApplication::activeWindow());
    const QScopedValueRollback open(FOpenForm, &form);
    form.exec();
    return form.Found();
}

void TSearchDlg::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    FSearchMRU = LoadIndexedSection(ini, HistorySection(section), true);
    FSearchInField = ini.ReadString(section, "SearchInField");
    FSearchFromSelection = ini.ReadBool(section, "SearchFromSelection", true);
    OptionsValues.LoadFromIni(ini, OptionsSection(section));
}

void TSearchDlg::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    SaveIndexedSection(ini, HistorySection(section), FSearchMRU, true);
    ini.WriteString(section, "SearchInField", FSearchInField);
    ini.WriteBool(section, "SearchFromSelection", FSearchFromSelection);
    OptionsValues.SaveToIni(ini, OptionsSection(section));
}

void TSearchDlg::ShowProgressPos(qint64 position, qint64 max) {
    if (FOpenForm && ShowProgress)
        FOpenForm->ShowProgress(position, max);
}
