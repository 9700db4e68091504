#pragma once

#include <QObject>

class QAction;
class TEditorContext;
class TNavDlg;

/// The command that shows and hides the project navigator, and the navigator's introduction on a first start.
class TNavigator : public QObject {
public:
    TNavigator(TEditorContext& context, QWidget& mainWindow);

    /// Shows the navigator in the main window's corner and lets it flash, once.
    void Introduce();

private:
    void SetShown(bool shown);

    TEditorContext& FContext;
    QWidget& FMainWindow;
    QAction* FAction;
    TNavDlg* FDialog = nullptr;
    bool FIntroduced = false;
};
