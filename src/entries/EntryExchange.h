#pragma once

#include <QObject>

class TContentNode;
class TEditorContext;
class TEntries;

/// The commands that bring entries into the project and out of it: imports, export, clipboard, and copying values
/// from one field to another.
class TEntryExchange : public QObject {
    Q_OBJECT

public:
    TEntryExchange(TEditorContext& context, TEntries& entries);

    /// Asks how much of the tree to copy.
    void CopyToClipboard();
    bool CanPaste() const;
    void PasteFromClipboard();
    /// Copies the selected nodes, by way of the clipboard, to the end of the top level.
    void CloneSelection();

    /// Imports the folder that the argument "ImportDir" names into the open project. A failure ends in an error box.
    void ImportDirFromCommandLine();

private:
    void AddActions();
    void UpdateActions() const;
    QWidget* Window() const;
    void PostIfAutomatic() const;

    void ImportEntries();
    void Paste(TContentNode* root);
    void ExportEntries();
    void CopyEntryValues();
    bool SettlePendingEdit() const;

    TEditorContext& FContext;
    TEntries& FEntries;
};
