#include "foundation/widgets/CountTimer.h"

bool TCountTimer::IncCount() {
    if (!UseMaxCount || Count < MaxCount) {
        ++Count;
        return true;
    }
    stop();
    emit OnMaxCount();
    if (FreeAtMaxCount)
        deleteLater();
    return false;
}
