#pragma once

#include <QProgressBar>

#include <algorithm>
#include <limits>

/// A progress bar for counts of bytes, which do not fit the bar's own range.
class TQivProgressBar : public QProgressBar {
public:
    explicit TQivProgressBar(QWidget* parent = nullptr) : QProgressBar(parent) { SetMax64(0); }

    qint64 Max64() const { return FMax64; }
    qint64 Position64() const { return FPosition64; }
    qint64 ProgressDiv() const { return FMax64 / (qint64{std::numeric_limits<int>::max()} + 1) + 1; }

    void SetMax64(qint64 value) {
        FMax64 = std::max<qint64>(value, 0);
        // An empty range would show as endless activity.
        setMaximum(std::max(static_cast<int>(FMax64 / ProgressDiv()), 1));
        SetPosition64(FPosition64);
    }

    void SetPosition64(qint64 value) {
        FPosition64 = std::clamp<qint64>(value, 0, FMax64);
        setValue(static_cast<int>(FPosition64 / ProgressDiv()));
    }

    void StepBy64(qint64 delta) { SetPosition64(FPosition64 + delta); }
    void StepIt64() { StepBy64(Step64); }

    qint64 Step64 = 10;

private:
    qint64 FMax64 = 0;
    qint64 FPosition64 = 0;
};
