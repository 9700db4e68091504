#include "menu/model/QivMenu.h"

#include "menu/model/ListXml.h"
#include "toolkit/text/Text.h"

#include <QMenu>
#include <QMenuBar>

namespace {

/// The items die later, since the action of one of them may be what refills the menu.
void RemoveItems(QWidget& menu, qsizetype keep = 0) {
    for (QAction* item : menu.actions().mid(keep)) {
        menu.removeAction(item);
        if (QObject* object = item->menu() ? static_cast<QObject*>(item->menu()) : item; object->parent() == &menu)
            object->deleteLater();
    }
}

QAction& AddItem(QMenu& menu, const TQivMenuEntry& entry, QString caption, bool showCaptionField) {
    if (caption.isEmpty() && showCaptionField)
        caption = u'(' + entry.CaptionField + u')';
    // A separator with a text would be drawn as a heading.
    QAction* item = caption == u"-" ? menu.addSeparator() : menu.addAction(caption);
    item->setShortcut(ShortCutToKeySequence(entry.Hotkey));
    item->setShortcutVisibleInContextMenu(true);
    return *item;
}

/// The top-level item at `position` without its sub-items; a new one when the bar ends there.
QMenu& TopLevelItem(QMenuBar& bar, qsizetype position, const QString& caption) {
    const QAction* existing = bar.actions().value(position);
    if (!existing || !existing->menu()) {
        RemoveItems(bar, position);
        return *bar.addMenu(caption);
    }
    QMenu& menu = *existing->menu();
    RemoveItems(menu);
    menu.setTitle(caption);
    return menu;
}

} // namespace

void TQivMenuEntry::Assign(const TQivMenuEntry& source) {
    Caption = source.Caption;
    CaptionField = source.CaptionField;
    Hotkey = source.Hotkey;
    JixInfo = source.JixInfo;
}

std::unique_ptr<TQivMenuEntry> TQivMenuEntry::Clone() const {
    auto copy = std::make_unique<TQivMenuEntry>();
    copy->Assign(*this);
    return copy;
}

void TQivMenuEntry::SaveToXML(TXmlNode node) const {
    node.SetAttribute("Caption", Caption);
    node.SetAttribute("CaptionField", CaptionField);
    node.SetIntAttribute("Hotkey", Hotkey);
    JixInfo.SaveToXML(node, "Action");
}

void TQivMenuEntry::LoadFromXML(TXmlNode node) {
    Caption = node.Attribute("Caption");
    CaptionField = node.Attribute("CaptionField");
    Hotkey = static_cast<TShortCut>(node.IntAttribute("Hotkey", 0));
    JixInfo.LoadFromXML(node.Find("Action"));
}

void TMenuEntryList::SaveToXML(TXmlNode node) const {
    SaveItemsToXML(*this, node, "Item");
}

void TMenuEntryList::LoadFromXML(TXmlNode node) {
    LoadItemsFromXML(*this, node, "Item");
}

void TQivMenu::SaveToXML(TXmlNode node) const {
    node.SetAttribute("Name", Name);
    node.SetAttribute("Caption", Caption);
    node.SetBoolAttribute("MainMenu", MainMenu);
    Items.SaveToXML(node);
}

void TQivMenu::LoadFromXML(TXmlNode node) {
    Name = node.Attribute("Name");
    Caption = node.Attribute("Caption");
    MainMenu = node.BoolAttribute("MainMenu");
    Items.LoadFromXML(node);
}

TMenuList& TMenuList::operator=(const TMenuList& source) {
    TTypedObjectList::Assign(source);
    ShowMainMenu = source.ShowMainMenu;
    return *this;
}

TQivMenu* TMenuList::FindMenu(const QString& menuName) const {
    const auto found = std::find_if(begin(), end(), [&](const auto& menu) { return SameText(menu->Name, menuName); });
    return found == end() ? nullptr : found->get();
}

int TMenuList::MainMenuCount() const {
    return static_cast<int>(std::count_if(begin(), end(), [](const auto& menu) { return menu->MainMenu; }));
}

bool TMenuList::FillPopup(const QString& menuName, QMenu& popup, bool showCaptionField) const {
    RemoveItems(popup);
    const TQivMenu* menu = FindMenu(menuName);
    if (!menu)
        return false;
    for (const auto& entry : menu->Items) {
        const QString& caption = entry->DisplayCaption.isEmpty() ? entry->Caption : entry->DisplayCaption;
        QAction& item = AddItem(popup, *entry, caption, showCaptionField);
        item.setEnabled(entry->Enabled);
        if (OnFillPopupMenuItem)
            OnFillPopupMenuItem(item, *entry);
    }
    return menu->Items.Count() > 0;
}

void TMenuList::FillMainMenu(QMenuBar& mainMenu, bool showCaptionField) const {
    qsizetype position = 0;
    for (const auto& menu : *this) {
        if (!menu->MainMenu)
            continue;
        QMenu& topLevel = TopLevelItem(mainMenu, position++, menu->Caption);
        for (const auto& entry : menu->Items) {
            QAction& item = AddItem(topLevel, *entry, entry->Caption, showCaptionField);
            if (OnFillMainMenuItem)
                OnFillMainMenuItem(item, *entry);
        }
    }
    if (position == 0)
        TopLevelItem(mainMenu, position++, "Leer");
    RemoveItems(mainMenu, position);
}

void TMenuList::SaveToXML(TXmlNode node) const {
    node.SetBoolAttribute("ShowMainMenu", ShowMainMenu);
    SaveItemsToXML(*this, node, "Menu");
}

void TMenuList::LoadFromXML(TXmlNode node) {
    ShowMainMenu = node.BoolAttribute("ShowMainMenu", true);
    LoadItemsFromXML(*this, node, "Menu");
}
