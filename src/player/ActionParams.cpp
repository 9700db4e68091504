#include "player/ActionParams.h"

#include "foundation/files/PathText.h"
#include "menu/model/PageReference.h"
#include "menu/model/RvfString.h"
#include "menu/objects/JixObject.h"
#include "player/OpenMenu.h"
#include "player/actions/ReservedWords.h"

namespace {

bool HasMessageText(const QString& value) {
    const std::optional<TRVFString> formatted = StripRVFStringHeader(value);
    return !(formatted ? formatted->CommaText : value).isEmpty();
}

} // namespace

const TJixInfo* GetJixInfoOf(const QObject* object) {
    const TJixObject* menuObject = JixObjectOf(object);
    return menuObject && menuObject->Kind() != jkMemo ? &menuObject->JixInfo() : nullptr;
}

TActionParams ResolveActionParams(const TOpenMenu& menu, const TContentNode* entry, const TJixInfo& info) {
    const auto resolve = [&](int number) {
        const QString value = menu.RawFieldValue(info.ParamField(number), entry).value_or(QString());
        return value.isEmpty() ? info.Param(number) : value;
    };
    return {resolve(1), resolve(2), resolve(3), resolve(4)};
}

bool IsAlwaysUsable(TJixCommand command) {
    switch (command) {
    case coNone:
    case coExit:
    case coMusic:
    case coImgBrowse:
    case coMinimize:
    case coWebBack:
    case coWebForward:
    case coWebStop:
        return true;
    default:
        return command >= coVideoPause;
    }
}

bool IsActionEnabled(const TOpenMenu& menu, TJixCommand command, const TActionParams& params) {
    switch (command) {
    case coExecute:
        return !params.P1.isEmpty() || (!params.P2.isEmpty() && !ReadReservedWords(params.P3).EnableByFile);
    case coMsg:
        return HasMessageText(params.P1) || !params.P2.isEmpty();
    case coShowPage:
        return CheckPageReference({.ObjName = params.P1, .PageNr = params.P2}, &menu.Objects).Msg.isEmpty();
    case coWebNavigate:
    case coVideoPlay:
        return !params.P1.isEmpty() && !params.P2.isEmpty();
    default:
        return IsAlwaysUsable(command) || !params.P1.isEmpty();
    }
}

QString ResolveURL(const TOpenMenu& menu, const QString& text) {
    return text.isEmpty() || text.contains("://") ? text : CombinePath(menu.MenuDir, text);
}
