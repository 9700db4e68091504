#include "player/OpenMenu.h"

#include "foundation/system/Languages.h"
#include "foundation/text/Params.h"
#include "menu/controls/JixTree.h"
#include "menu/model/ContentTreeView.h"
#include "menu/objects/JixButton.h"
#include "platform/Sound.h"
#include "player/InfoDlg.h"
#include "player/PlayerTexts.h"
#include "toolkit/io/FileNames.h"

#include <QRandomGenerator>

#include <array>
#include <limits>

namespace {

/// By DestPathIdx, which counts them from 1 and goes on with the author's own folder.
constexpr std::array DestPlaceholders = {"%PROGRAM_FILES%", "%Personal%", "%Temp%", "%Windows%", "%System%"};
constexpr int OwnDestPathIdx = DestPlaceholders.size() + 1;

QString ChooseLngID() {
    const QString given = GetParamValue("LngID");
    return given.isEmpty() ? GetLocaleString(liLanguageCode) : given;
}

} // namespace

TOpenMenu::TOpenMenu(const TStartup& startup)
    : TStartup(startup), LngID(ChooseLngID()), LngIniFile(ChooseLanguageFile(DataDir, LngID)),
      TL(LoadPlayerTexts(LngIniFile)), HasSound(HasSoundDevice()),
      MyMsgRestoreL(QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max())) {
    const TInfoDlg identity;
    Paths.SubDirDocSettings = identity.SubDirDocSettings();
    Paths.UseUserAppData();
    Paths.LoadFromReg(identity.GetRegMainKey());
}

TContentNode* TOpenMenu::FocusedNode() const {
    return Tree ? Tree->View().FocusedNode() : nullptr;
}

TContentNode* TOpenMenu::EntryOf(const QObject* object) const {
    if (const auto* button = qobject_cast<const TJixButton*>(object); button && button->JixNode)
        return button->JixNode;
    return TreeIsFromFile ? FocusedNode() : nullptr;
}

const TJixField* TOpenMenu::FindField(const QString& name) const {
    const int index = name.isEmpty() ? -1 : Project.Fields.IndexOfName(name);
    return index < 0 ? nullptr : Project.Fields.GetItem(index);
}

std::optional<QString> TOpenMenu::RawFieldValue(const QString& fieldName, const TContentNode* entry) const {
    const TJixField* field = FindField(fieldName);
    if (!entry || !field || field->DataIdx < 0)
        return std::nullopt;
    return entry->Data.FieldsData.value(field->DataIdx);
}

QString TOpenMenu::DestPath() const {
    const int index = Options.DestPathIdx;
    QString folder;
    if (index == OwnDestPathIdx)
        folder = Options.eDestPath;
    else if (index >= 1 && index < OwnDestPathIdx)
        folder = Paths.GetShellPath(DestPlaceholders[index - 1]);
    return IncludeTrailingPathDelimiter(folder) + Options.eDestPathAdd;
}

void TOpenMenu::ShowTranslatedError(const QString& text) const {
    TranslatedMessageDlg(text, mtError, {mrOk}, TL);
}

bool TOpenMenu::AskTranslated(const QString& text, TMsgDlgType type) const {
    return TranslatedMessageDlg(text, type, {mrYes, mrNo}, TL) == mrYes;
}
