#include "player/util/Cloner.h"

#include "toolkit/components/ComponentStream.h"

TControl* TCloner::CloneControl() {
    const TReadHooks hooks{.OnSetName = OnReadComponentName, .OnError = OnReadComponentError};
    FClone = Original ? CloneComponent(*Original, NewOwner, NewParent, hooks) : nullptr;
    return FClone;
}
