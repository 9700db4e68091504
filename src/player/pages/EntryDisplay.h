#pragma once

#include <QList>
#include <QPointer>

class QAction;
class TContentNode;
class TControl;
class TFieldValues;
class TJixButton;
class TJixImage;
class TJixMemo;
class TJixObject;
class TJixWebBrowser;
class TLongToolTips;
class TOpenMenu;
struct TJixInfo;
struct TQivMenuEntry;

/// "<br>" and "\n", as authors write them, become line breaks.
QString HintLineBreaks(QString hint);

/// Fills, enables and disables all that depends on the focused entry.
class TEntryDisplay {
public:
    TEntryDisplay(TOpenMenu& menu, TFieldValues& fields, TLongToolTips& toolTips)
        : FMenu(menu), FFields(fields), FToolTips(toolTips) {}

    /// The object follows the entries until it is deleted.
    void Add(TControl& object) { FObjects.append(&object); }
    /// Without an item the entry itself follows, for the popups that are filled from it.
    void Add(TQivMenuEntry& entry, QAction* mainMenuItem) { FMenuItems.append({&entry, mainMenuItem}); }

    void ShowFocusedEntry();

    /// Captions, picture and enabled state.
    void ShowButton(TJixButton& button, TContentNode& entry);

private:
    struct TMenuItem {
        TQivMenuEntry* Entry;
        QAction* MainMenuItem;
    };

    void SkipCategories(TContentNode* node);
    void ShowObject(TJixObject& object, TContentNode& entry);
    void ShowHint(TJixObject& object, TContentNode& entry);
    void ApplyButtonFields(TJixButton& button, TContentNode& entry);
    void ShowImage(TJixImage& image, TContentNode& entry);
    void LoadImage(TJixImage& image, const QString& value);
    void ShowMemo(TJixMemo& memo, TContentNode& entry);
    void ShowWebPage(TJixWebBrowser& browser, TContentNode& entry);
    void ShowMenuItem(const TMenuItem& item, TContentNode& entry);
    bool IsUsable(const TJixInfo& info, const TContentNode& entry) const;

    TOpenMenu& FMenu;
    TFieldValues& FFields;
    TLongToolTips& FToolTips;
    QList<QPointer<TControl>> FObjects;
    QList<TMenuItem> FMenuItems;
};
