#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class TActionExecutor;
class TControl;
class TEntryDisplay;
class TJixButton;
class TJixLabel;
class TJixMemo;
class TJixObject;
class TJixScrollBox;
class TJixTree;
class TJixWebBrowserStub;
class TLongToolTips;
class TOpenMenu;
class TTreeSearch;
struct TQivMenuEntry;

/// Brings the objects of a design to life: it hands each to those who answer its events.
class TPageBuilder : public QObject {
public:
    /// Those who answer.
    struct THandlers {
        TActionExecutor& Executor;
        TEntryDisplay& Display;
        TLongToolTips& ToolTips;
        TTreeSearch& Search;
    };

    TPageBuilder(TOpenMenu& menu, const THandlers& handlers) : FMenu(menu), FHandlers(handlers) {}

    /// While the project loads: a control of the design, with all that lies on it.
    void PrepareLoadedControl(TControl& control);

    /// After the last control. A design without a tree gets an invisible one on `parent`, to hold the entries.
    void PrepareContentTree(QWidget& parent);

    /// Binds the project's menus, and fills the bar when there is one.
    void BuildMenus(QMenuBar* bar);

    /// Just before the menu shows: labels, text files, the links between objects, and the first web pages.
    void StartObjects();

    /// Builds the repeated buttons or focuses the first entry, and gives a visible tree the keyboard.
    void StartContentTree();

private:
    void PrepareObject(TJixObject& object);
    void PrepareContainer(TJixObject& object);
    void PrepareButton(TJixButton& button);
    void PrepareMemo(TJixMemo& memo);
    void PrepareTree(TJixTree& tree);
    void ReplaceStub(TJixWebBrowserStub& stub);
    void BindExecutor(TControl& control);
    void FollowEntriesIfNeeded(TJixObject& object, bool hasField);
    void BindMenuItem(QAction& item, const TQivMenuEntry& entry);
    void FollowEntriesIfNeeded(TQivMenuEntry& entry, QAction* mainMenuItem);
    void TreeKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void RunTreeAction();
    bool BuildRepeatButtons();
    void RepeatButton(TJixButton& master, const TJixScrollBox& box);

    TOpenMenu& FMenu;
    THandlers FHandlers;
    QMenu* FMemoPopup = nullptr;
    QList<TJixLabel*> FLabels;
    /// The formatted texts that no field fills.
    QList<TJixMemo*> FMemos;
    QList<TJixScrollBox*> FRepeatingBoxes;
};
