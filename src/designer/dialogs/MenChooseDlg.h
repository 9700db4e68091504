#pragma once

#include "designer/dialogs/ChooserDlg.h"

class QTreeWidget;
class TEditorContext;

/// Picks one of the project's menus by its name, and leads to the menu editor.
class TMenChooseDlg : public TChooserDlg {
    Q_OBJECT

public:
    TMenChooseDlg(TEditorContext& context, const QString& value, QWidget* parent = nullptr);

    /// Empty for no menu.
    QString Value() const;

private:
    void FillList(const QString& selectedName);

    TEditorContext& FContext;
    QTreeWidget* FMenus;
};
