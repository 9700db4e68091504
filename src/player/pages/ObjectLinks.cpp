#include "player/pages/ObjectLinks.h"

#include "menu/controls/JixTree.h"
#include "menu/media/JixMediaPlayer.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixPanel.h"
#include "menu/objects/JixWebBrowserStub.h"
#include "player/ActionParams.h"
#include "player/OpenMenu.h"
#include "player/actions/VideoCommands.h"
#include "player/web/JixWebBrowser.h"

namespace {

using TControlList = QList<QPointer<TControl>>;

/// Null for a command whose objects the player does not keep.
TControlList* ListFor(TJixMediaPlayer& player, TJixCommand command) {
    switch (command) {
    case coVideoPlay:
        return &player.CtrlsPlay;
    case coVideoPause:
        return &player.CtrlsPause;
    case coVideoStop:
        return &player.CtrlsStop;
    case coVideoStepForward:
        return &player.CtrlsStepForward;
    case coVideoStepBack:
        return &player.CtrlsStepBack;
    default:
        return nullptr;
    }
}

TControlList* ListFor(TJixWebBrowser& browser, TJixCommand command) {
    switch (command) {
    case coWebBack:
        return &browser.CtrlsBack;
    case coWebForward:
        return &browser.CtrlsForeward;
    case coWebStop:
        return &browser.CtrlsStop;
    default:
        const bool needsHtml =
            IsCommandIn(command, coWebPrintPreview, coWebHighlightText) || command == coWebDesktopShortCut;
        return needsHtml ? &browser.CtrlsHTMLOnly : nullptr;
    }
}

void Drive(TJixComboBox& box, TControl& target) {
    box.SetCtrlJix(&target);
    box.SetText({});
}

void LinkToVideo(TOpenMenu& menu, const TJixObject& object, TJixPanel& panel) {
    const TJixInfo& info = object.JixInfo();
    TJixMediaPlayer* player = panel.CreateMediaPlayer(menu.Options.cbUseDirectXVideoPlayer, {});
    if (!menu.VideoPlayers.contains(player))
        menu.VideoPlayers.append(player);
    // The play button need not be the first that names the panel.
    if (info.JixCommand == coVideoPlay && player->FileField.isEmpty())
        player->FileField = info.JixParamField2;
    ListFor(*player, info.JixCommand)->append(&object.Control());
}

void LinkToBrowser(const TJixObject& object, TJixWebBrowser& browser) {
    const TJixCommand command = object.JixInfo().JixCommand;
    if (auto* box = qobject_cast<TJixComboBox*>(&object.Control()); box && command == coWebNavigate) {
        Drive(*box, browser);
        browser.CtrlsURLInput.append(box);
    } else if (TControlList* list = ListFor(browser, command)) {
        list->append(&object.Control());
        if (list != &browser.CtrlsHTMLOnly)
            object.Control().SetEnabled(false);
    }
}

void Link(TOpenMenu& menu, const TJixObject& object) {
    const TJixCommand command = object.JixInfo().JixCommand;
    TControl* target = menu.FindObject(object.JixInfo().JixParam1);
    auto* box = qobject_cast<TJixComboBox*>(&object.Control());
    if (auto* panel = qobject_cast<TJixPanel*>(target); panel && IsCommandIn(command, coVideoPlay, coVideoStepBack))
        LinkToVideo(menu, object, *panel);
    else if (auto* browser = qobject_cast<TJixWebBrowser*>(target))
        LinkToBrowser(object, *browser);
    else if (box && command == coTreeSearch && target == menu.Tree)
        Drive(*box, *target);
}

QList<TJixWebBrowser*> WebBrowsersOf(const TOpenMenu& menu) {
    QList<TJixWebBrowser*> browsers;
    for (TControl* control : ComponentsOf(&menu.Objects)) {
        if (auto* browser = qobject_cast<TJixWebBrowser*>(control))
            browsers.append(browser);
    }
    return browsers;
}

} // namespace

void LinkObjects(TOpenMenu& menu) {
    for (const TControl* control : ComponentsOf(&menu.Objects)) {
        if (const TJixObject* object = JixObjectOf(control);
            object && !qobject_cast<const TJixWebBrowserStub*>(control))
            Link(menu, *object);
    }
    for (TJixMediaPlayer* player : std::as_const(menu.VideoPlayers)) {
        QObject::connect(player, &TJixMediaPlayer::OnModeChange, player,
                         [player](const TModeReport& report) { VideoModeChanged(*player, report); });
        player->InitModeChange();
    }
}

void UnlinkObject(const TOpenMenu& menu, const TControl& object) {
    const auto leave = [&](auto& target) {
        if (TControlList* list = ListFor(target, JixObjectOf(&object)->JixInfo().JixCommand))
            list->removeAll(&object);
    };
    for (TJixMediaPlayer* player : menu.VideoPlayers)
        leave(*player);
    for (TJixWebBrowser* browser : WebBrowsersOf(menu))
        leave(*browser);
}

void StartWebBrowsers(const TOpenMenu& menu) {
    for (TJixWebBrowser* browser : WebBrowsersOf(menu)) {
        browser->Silent = menu.Options.WebbrowserSilent;
        browser->CtrlTitle = menu.FindObject(browser->CtrlTitleName);
        browser->CtrlProgress = menu.FindObject(browser->CtrlProgressName);
        browser->CtrlStatus = menu.FindObject(browser->CtrlStatusName);
        if (browser->URLField.isEmpty())
            browser->NavigateTo(ResolveURL(menu, browser->URL));
    }
}
