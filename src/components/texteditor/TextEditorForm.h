#pragma once

#include "components/texteditor/RVEditDlg.h"
#include "components/texteditor/RichEdit.h"
#include "toolkit/ui/ActionList.h"

#include <QDialog>

class QMainWindow;
class TCommandGroup;
class TFileCommands;
class TSpellingCommands;
class TWndStateSaver;

/// The text editor's window. It lays out the editor with its bars and decides about closing; the commands are its
/// groups'.
class TTextEditorForm : public QDialog {
    Q_OBJECT
public:
    TTextEditorForm(const TRVEditDlg& settings, QWidget* parent);

    TRichEdit& Editor() const { return *FEditor; }
    const TActionList& Actions() const { return *FActions; }

    /// Shows the text that the window is asked to edit; false when it is not in the stored form.
    bool HandIn(const QString& rvf);

    void ReadSettings();
    void WriteSettings() const;

    void done(int result) override;

private:
    void CreateCommands(QMainWindow& frame);
    QWidget* CreatePage();
    QWidget* CreateBottomBar();
    void CreatePopup();
    void UpdateActions();
    void ShowFileTitle();
    bool HasChangesToLose() const;

    const TRVEditDlg FSettings;
    TRichEdit* FEditor;
    /// Owns the groups, and ends with them before the editor, which still sends signals on its way out.
    std::unique_ptr<TActionList> FActions = std::make_unique<TActionList>();
    QList<TCommandGroup*> FGroups;
    TFileCommands* FFiles = nullptr;
    TSpellingCommands* FSpelling = nullptr;
    TWndStateSaver* FStateSaver;
    QString FHandedIn;
    bool FTitleShowsFile = false;
};
