#include "publishing/HistoryBox.h"

#include "foundation/settings/IniLists.h"

namespace {

constexpr int HistoryLength = 8;
constexpr int VisibleCharacters = 45;

} // namespace

THistoryBox::THistoryBox(const QString& name, QString section) : FSection(std::move(section)) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(VisibleCharacters);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void THistoryBox::LoadFromIni(const TCustomIniFile& ini, bool selectFirst) {
    ReadIniComboHistory(*this, ini, FSection, selectFirst);
}

void THistoryBox::SaveToIni(TCustomIniFile& ini) const {
    WriteIniComboHistory(*this, ini, FSection);
}

void THistoryBox::Remember() {
    AddComboTextToHistory(*this, HistoryLength);
}
