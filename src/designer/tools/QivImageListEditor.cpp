#include "designer/tools/QivImageListEditor.h"

#include "designer/tools/QivImageListEditorDlg.h"

#include <QApplication>

namespace {

constexpr int TreeIconsHelpContext = 228;

} // namespace

bool TQivImageListEditor::Execute() {
    TQivImageListEditorDlg dialog(*this, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreIn(*this);
    return true;
}

bool EditTreeIcons(TEditorContext& context) {
    TProject& project = context.Project;
    TQivImageListEditor editor{.ImageList = project.TreeIcons,
                               .Caption = "Inhaltsbaum Icons bearbeiten",
                               .HelpContext = TreeIconsHelpContext,
                               .IniName = context.IniName(),
                               .IniFormat = context.Paths.IniFormat,
                               .UserImgIdx1 = project.DefaultImages.Category,
                               .UserImgIdx2 = project.DefaultImages.Entry,
                               .UserImgIdx1Caption = "neue Kategorie",
                               .UserImgIdx2Caption = "neuen Eintrag"};
    if (!editor.Execute())
        return false;
    project.DefaultImages.Category = editor.UserImgIdx1;
    project.DefaultImages.Entry = editor.UserImgIdx2;
    project.SetTreeIcons(editor.ImageList);
    project.SetNotSaved();
    return true;
}
