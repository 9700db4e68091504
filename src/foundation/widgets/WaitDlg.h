#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

/// A small window that says that a longer action runs. The caller keeps it painted through a TProgressScope.
class TWaitDlg : public QDialog {
    Q_OBJECT
public:
    explicit TWaitDlg(QWidget* parent = nullptr);

    /// The heading and the line below it. The window is as wide as the longer of them needs.
    QString Caption1() const;
    QString Caption2() const;
    void SetCaption1(const QString& text);
    void SetCaption2(const QString& text);

    /// Shows the window after a delay, so that a short action never flashes it.
    void StartShowTimer(int msec);

private:
    void FitToTexts();

    QLabel* FHeading;
    QLabel* FDetail;
    QTimer FShowTimer;
};
