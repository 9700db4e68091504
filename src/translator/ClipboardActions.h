#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class TActionList;

/// Copy, cut and paste for whichever edit field of a window has the focus.
class TClipboardActions : public QObject {
public:
    /// Adds acCopy, acCut and acPaste. The window has all its fields by now.
    TClipboardActions(TActionList& actions, const QWidget& window);

private:
    void FollowFocus(QWidget* focused);
    void UpdateActions();
    void Invoke(const char* slot);

    TActionList& FActions;
    QPointer<QWidget> FFocused;
};
