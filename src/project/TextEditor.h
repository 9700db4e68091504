#pragma once

#include "components/texteditor/RVEditDlg.h"
#include "project/EditorContext.h"

/// The text editor for a text of the project: it has the editor's settings, and buttons that lead back.
inline TRVEditDlg ReturningTextEditor(const TEditorContext& context, QWidget* owner) {
    TRVEditDlg dialog(owner);
    dialog.IniName = context.IniName();
    dialog.DictDir = context.Paths.DictDir();
    dialog.CustomMsg = "Kehren Sie mit diesen Schaltern in den Vantrelo Lumid Editor zurück:";
    return dialog;
}
