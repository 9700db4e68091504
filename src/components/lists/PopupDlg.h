#pragma once

#include <QDialog>

/// A short pick list of push buttons that pops up next to a control.
class TPopupDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPopupDlg(QStringList items = {}, QWidget* parent = nullptr);

    /// These run the list and give ItemIndex. Without items nothing is shown.
    int PopUpLeftBottom(const QWidget& control);
    int PopUpLeftTop(const QWidget& control);
    /// Below the control, centred on its right edge, and within the work area.
    int PopUpCenterRightBottom(const QWidget& control);

    void reject() override;

    QStringList Items;
    /// The chosen item; -1 for none.
    int ItemIndex = -1;
    bool AllowAbort = true;

private:
    void CreateButtons();
    int Run(QPoint topLeft);
};
