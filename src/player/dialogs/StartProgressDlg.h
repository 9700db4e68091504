#pragma once

#include "player/dialogs/HeadlineForm.h"

class QProgressBar;

/// Shows how far a large project has been loaded. Each stage of the work fills a band of the bar: from the previous
/// MaxPercent to the present one, in MaxStep steps.
class TStartProgressDlg : public THeadlineForm {
    Q_OBJECT
public:
    explicit TStartProgressDlg(QWidget* parent = nullptr);

    /// Shows the window without waiting, and returns true.
    bool Execute(const QString& langIniFile);

    /// The whole bar's percentage.
    int Position() const;
    /// Counts in steps of the present stage, and does nothing while that has none.
    void SetPosition(qint64 step);

    int MaxPercent() const { return FMaxPercent; }
    void SetMaxPercent(int percent);

    qint64 MaxStep = 0;

public slots:
    /// Loading cannot be cancelled.
    void reject() override {}

private:
    QProgressBar* FProgressBar;
    int FOldMaxPercent = 0;
    int FMaxPercent = 0;
};
