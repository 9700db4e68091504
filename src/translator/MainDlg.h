#pragma once

#include "foundation/settings/GormPathList.h"
#include "toolkit/ui/ActionList.h"
#include "translator/ClipboardActions.h"
#include "translator/InfoDlg.h"
#include "translator/TranslationDocument.h"

#include <QMainWindow>

#include <optional>

class QLabel;
class QStackedWidget;
class TTranslationEditor;

/// The window of the translation tool. It connects the open file, its editor and the commands.
class TMainDlg : public QMainWindow {
    Q_OBJECT
public:
    TMainDlg();
    ~TMainDlg() override;

    /// Shows the window and opens the file that the command line names.
    void Start();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString IniName() const;
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectDocument();

    void ShowFile(bool isOpen);
    void ShowCounts();
    void EditLanguageNames();

    TInfoDlg FInfoDlg;
    TGormPathList FPaths;
    TTranslationDocument FFileLS;
    TActionList FActions;
    std::optional<TClipboardActions> FClipboard;

    QStackedWidget* FPages;
    TTranslationEditor* FEditor;
    QLabel* FTranslatedShare;
    QLabel* FMissingCount;
};
