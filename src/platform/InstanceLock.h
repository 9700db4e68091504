#pragma once

#include <QString>

/// Claims a name among the user's programs for as long as it lives. The claim of a crashed program ends with it.
class TInstanceLock {
public:
    explicit TInstanceLock(const QString& name);
    ~TInstanceLock();
    Q_DISABLE_COPY_MOVE(TInstanceLock)

    /// Also false when no lock could be made at all, since that must not keep a program from running.
    bool IsHeldElsewhere() const { return FHeldElsewhere; }

private:
    qintptr FHandle = -1;
    bool FHeldElsewhere = false;
};
