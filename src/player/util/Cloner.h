#pragma once

#include "toolkit/components/Control.h"

#include <QPointer>

#include <functional>

/// Makes copies of a control that have all its stored properties, pictures and action included.
class TCloner {
public:
    /// Returns a copy of the original as it was at the first call; null without an original. Throws EReadError.
    TControl* CloneControl();

    /// The latest copy, while it exists.
    TControl* Clone() const { return FClone; }

    QPointer<TControl> Original;
    QPointer<QObject> NewOwner;
    QPointer<QWidget> NewParent;

    /// May change the name that the copy is about to get.
    std::function<void(TControl& control, QString& name)> OnReadComponentName;
    /// True goes on without the property that could not be copied.
    std::function<bool(const QString& message)> OnReadComponentError;

private:
    QPointer<TControl> FClone;
    /// Written once, since an original's tab order takes longer to find with every copy beside it.
    QByteArray FStream;
    QPointer<TControl> FStreamed;
};
