#pragma once

#include <QDialog>

class QComboBox;
class TCheckGroup;
class TControl;
class TJixButton;

/// Copies one font of a button to other fonts of the selected buttons.
class TBtnFontCopyDlg : public QDialog {
    Q_OBJECT

public:
    /// Objects of the selection that are no buttons are passed over.
    TBtnFontCopyDlg(const TJixButton& srcBtn, QList<TControl*> selection, QWidget* parent = nullptr);

    bool DataChanged = false;

signals:
    /// The moment for marking the design changed and loading the font rows again.
    void OnFontsCopied();

private:
    QLayout* BuildSelectButtons();
    bool CheckChoice();
    void CopyFonts();

    const TJixButton& FSrcBtn;
    QList<TControl*> FSelection;
    QComboBox* FSource;
    TCheckGroup* FDest;
};
