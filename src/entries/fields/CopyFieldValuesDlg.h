#pragma once

#include <QDialog>

class QComboBox;
class TContentTreeView;
class TEditorContext;

/// Fills one field of the selected nodes from another.
class TCopyFieldValuesDlg : public QDialog {
    Q_OBJECT

public:
    /// Some node has to have the focus.
    TCopyFieldValuesDlg(TEditorContext& context, const TContentTreeView& view);

    void accept() override;
    void done(int result) override;

private:
    QLayout* CreateFormatRow();

    TEditorContext& FContext;
    const TContentTreeView& FView;
    QComboBox* FSrcField;
    QComboBox* FDestField;
    QComboBox* FCmd;
};
