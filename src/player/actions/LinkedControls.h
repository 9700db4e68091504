#pragma once

#include "toolkit/components/Control.h"

#include <QPointer>

/// For the objects that follow the state of a browser or a video; some of them may be gone.
inline void EnableControls(const QList<QPointer<TControl>>& controls, bool enabled) {
    for (TControl* control : controls) {
        if (control)
            control->SetEnabled(enabled);
    }
}
