#include "player/util/Cloner.h"

#include "toolkit/components/ComponentStream.h"

TControl* TCloner::CloneControl() {
    const TReadHooks hooks{.OnSetName = OnReadComponentName, .OnError = OnReadComponentError};
    if (!Original)
        return FClone = nullptr;
    if (std::exchange(FStreamed, Original) != Original)
        FStream = WriteComponentsToStream(Original->Owner(), {Original});
    FClone = ReadComponentsFromStream(FStream, NewOwner, NewParent, hooks).value(0);
    return FClone;
}
