#include "publishing/HistoryBox.h"

#include "foundation/settings/IniLists.h"

namespace {

constexpr int VisibleCharacters = 45;

} // namespace

THistoryBox::THistoryBox(const QString& name, QString section, int length)
    : FSection(std::move(section)), FLength(length) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(VisibleCharacters);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void THistoryBox::LoadFromIni(const TCustomIniFile& ini, bool selectFirst, const QString& firstText) {
    ReadIniComboHistory(*this, ini, FSection, selectFirst, firstText);
}

void THistoryBox::SaveToIni(TCustomIniFile& ini) const {
    WriteIniComboHistory(*this, ini, FSection);
}

void THistoryBox::Remember() {
    AddComboTextToHistory(*this, FLength);
}
