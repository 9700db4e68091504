#pragma once

#include "foundation/tables/TypedObjectList.h"
#include "menu/model/JixInfo.h"
#include "toolkit/ui/ShortCut.h"

class QAction;
class QMenu;
class QMenuBar;

/// One line of a project's menu; the caption "-" makes it a separator.
struct TQivMenuEntry {
    /// Both copy only what is stored.
    void Assign(const TQivMenuEntry& source);
    std::unique_ptr<TQivMenuEntry> Clone() const;

    void SaveToXML(TXmlNode node) const;
    void LoadFromXML(TXmlNode node);

    QString Caption;
    /// The field from which the player fills DisplayCaption.
    QString CaptionField;
    TShortCut Hotkey = 0;
    TJixInfo JixInfo;

    // The player sets these for the current entry. Only popups follow them.
    QString DisplayCaption;
    bool Enabled = true;
};

/// The entries of one menu.
class TMenuEntryList : public TTypedObjectList<TQivMenuEntry> {
public:
    void SaveToXML(TXmlNode node) const;
    void LoadFromXML(TXmlNode node);
};

/// A menu that an action opens as a popup by its name, and that may also stand in the main menu bar.
struct TQivMenu {
    void SaveToXML(TXmlNode node) const;
    void LoadFromXML(TXmlNode node);

    QString Name;
    QString Caption;
    bool MainMenu = false;
    TMenuEntryList Items;
};

using TFillMenuItem = std::function<void(QAction& item, TQivMenuEntry& entry)>;

/// The menus of a project. A copy is deep, and leaves out the events.
class TMenuList : public TTypedObjectList<TQivMenu> {
public:
    TMenuList() = default;
    TMenuList(const TMenuList& source) : TTypedObjectList(source), ShowMainMenu(source.ShowMainMenu) {}
    TMenuList& operator=(const TMenuList& source);
    void Assign(const TMenuList& source) { *this = source; }

    /// The first menu of that name in any case, or null.
    TQivMenu* FindMenu(const QString& menuName) const;
    int MainMenuCount() const;

    /// Both replace what the menu or bar held. With `showCaptionField`, an entry without a caption shows the name of
    /// its field. FillPopup is false when the popup ends up empty.
    bool FillPopup(const QString& menuName, QMenu& popup, bool showCaptionField) const;
    void FillMainMenu(QMenuBar& mainMenu, bool showCaptionField) const;

    void SaveToXML(TXmlNode node) const;
    void LoadFromXML(TXmlNode node);

    bool ShowMainMenu = false;
    /// Called for each item that has been made, so that the player can bind it to the entry's action.
    TFillMenuItem OnFillPopupMenuItem;
    TFillMenuItem OnFillMainMenuItem;
};
