#pragma once

#include <QStatusBar>

class QLabel;

/// The editor's three status panels: the counts of the content tree, the virtual drive, and the current hint.
class TStatusBar : public QStatusBar {
    Q_OBJECT

public:
    TStatusBar();

    void SetCounts(const QString& text);
    /// Null for none.
    void SetDrive(QChar letter);
    void SetHint(const QString& text);

signals:
    /// By a double click on the drive's letter.
    void OnDriveRequested();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* AddPanel(int minimumWidth, int stretch);

    QLabel* FCounts = AddPanel(220, 0);
    QLabel* FDrive = AddPanel(24, 0);
    QLabel* FHint = AddPanel(1, 1);
};
