#pragma once

#include <QObject>
#include <QPointer>

class TContentNode;
class TJixMemo;
class TJixObject;
class TOpenMenu;
struct TJixInfo;

/// Shows the long tool tips of objects and entries in the formatted text that the design sets aside for them.
class TLongToolTips : public QObject {
public:
    explicit TLongToolTips(const TOpenMenu& menu) : FMenu(menu) {}

    /// Once the project is open. The standard tool tip shows at once.
    void Start();

    /// Follows the mouse over an object that has a long tool tip.
    void Watch(const TJixObject& object);

    /// For a click on an object, and for the choice of an entry.
    void ShowChosen(const TJixInfo& info, const TContentNode* entry);

private:
    /// The values of rbShowStdToolTip.
    enum TStdToolTip { sttNone, sttStandard, sttLast };

    void ShowLongToolTip(const TJixInfo& info, const TContentNode* entry);
    QString ToolTipOf(const TJixInfo& info, const TContentNode* entry) const;
    void MouseEntered(const TJixObject& object);
    void MouseLeft(const TJixObject& object);

    const TOpenMenu& FMenu;
    QPointer<TJixMemo> FToolTipCtrl;
    bool FUseMoveToolTip = false;
    int FUseStdToolTip = sttNone;
    /// Both are rich-text strings.
    QString FStdToolTip;
    QString FOldToolTip;
    const TJixObject* FLastToolTipFrom = nullptr;
};
