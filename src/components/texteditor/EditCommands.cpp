#include "components/texteditor/EditCommands.h"

#include "components/texteditor/FindDlg.h"

#include <QClipboard>
#include <QGuiApplication>

TEditCommands::TEditCommands(const TCommandContext& context) : TCommandGroup(context) {
    FActions.AddAll({
        {"acUndo", "&Rückgängig", [this] { FEditor.undo(); }, "edit-undo", "Ctrl+Z"},
        {"acRedo", "&Wiederherstellen", [this] { FEditor.redo(); }, "edit-redo", "Ctrl+Y"},
        {"acCut", "A&usschneiden", [this] { FEditor.cut(); }, "edit-cut", "Ctrl+X"},
        {"acCopy", "&Kopieren", [this] { FEditor.Copy(); }, "edit-copy", "Ctrl+C"},
        {"acPaste", "E&infügen", [this] { FEditor.paste(); }, "edit-paste", "Ctrl+V"},
        {"acPasteText", "Als &Text einfügen", [this] { FEditor.insertPlainText(QGuiApplication::clipboard()->text()); },
         nullptr, "Ctrl+Shift+V"},
        {"acSelectAll", "&Alles markieren", [this] { FEditor.selectAll(); }, "edit-select-all", "Ctrl+A"},
        {"acFind", "&Suchen...", [this] { FindDlg().Open(false); }, "edit-find", "Ctrl+F"},
        {"acFindNext", "Weitersu&chen", [this] { FindDlg().FindNext(); }, nullptr, "F3"},
        {"acReplace", "&Ersetzen...", [this] { FindDlg().Open(true); }, "edit-find-replace", "Ctrl+H"},
    });
    // Asking the clipboard may take long, so it is not done on every move of the caret.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TEditCommands::UpdatePaste);
    UpdatePaste();
}

void TEditCommands::Update() {
    FActions["acUndo"]->setEnabled(FEditor.Document().isUndoAvailable());
    FActions["acRedo"]->setEnabled(FEditor.Document().isRedoAvailable());
    FActions.SetEnabled({"acCut", "acCopy"}, FEditor.HasSelection());
}

void TEditCommands::UpdatePaste() {
    FActions.SetEnabled({"acPaste", "acPasteText"}, FEditor.canPaste());
}

TFindDlg& TEditCommands::FindDlg() {
    if (!FFindDlg)
        FFindDlg = new TFindDlg(FEditor);
    return *FFindDlg;
}
