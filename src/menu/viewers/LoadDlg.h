#pragma once

#include <QDialog>

class QLabel;

/// Asks the user to wait. Only its owner can take it away.
class TLoadDlg : public QDialog {
    Q_OBJECT
public:
    explicit TLoadDlg(QWidget* parent = nullptr);

    /// Takes HTML; an empty text keeps the present one. Shows the window and paints it before returning, since
    /// the caller is about to block.
    void SetInfoText(const QString& html);

    void reject() override {}

private:
    void FitToText();

    QLabel* FInfo;
};
