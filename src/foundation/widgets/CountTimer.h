#pragma once

#include <QTimer>

/// A timer that stops after a number of ticks, as for flashing a control. Its tick handler calls IncCount and does its
/// work only when that returns true.
class TCountTimer : public QTimer {
    Q_OBJECT

public:
    using QTimer::QTimer;

    /// False on the tick after the last counted one: the timer has then stopped.
    bool IncCount();

    quint32 Count = 0;
    quint32 MaxCount = 0;
    bool UseMaxCount = false;
    /// The timer deletes itself once it has stopped at MaxCount.
    bool FreeAtMaxCount = false;

signals:
    void OnMaxCount();
};
