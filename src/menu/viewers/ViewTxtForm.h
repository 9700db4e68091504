#pragma once

#include "menu/viewers/ViewTxtDlg.h"

#include <QDialog>

class QLayout;
class TRichView;

/// The window of the text viewer: a heading, the text, and the buttons to confirm, cancel and print.
class TViewTxtForm : public QDialog {
    Q_OBJECT
public:
    TViewTxtForm(const TViewTxtDlg& settings, const TCustomIniFile& language, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* CreateHeading();
    void CreateMenu(const TCustomIniFile& language);
    QLayout* CreateButtons(const TCustomIniFile& language);
    void LoadText();
    void ApplySize();
    void Print();

    TViewTxtDlg FSettings;
    TRichView* FView;
    QAction* FPrint = nullptr;
};
