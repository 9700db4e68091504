#include "platform/InstanceLock.h"

#include "platform/windows/ObjectName.h"
#include "platform/windows/Win32.h"

TInstanceLock::TInstanceLock(const QString& name) {
    const QString mutexName = SystemObjectName(name);
    SetLastError(ERROR_SUCCESS);
    THandle mutex(CreateMutexW(nullptr, false, Wide(mutexName)));
    FHeldElsewhere = mutex && GetLastError() == ERROR_ALREADY_EXISTS;
    // The mutex lasts while anybody has it open, so only its maker keeps it.
    if (mutex && !FHeldElsewhere)
        FHandle = reinterpret_cast<qintptr>(mutex.release());
}

TInstanceLock::~TInstanceLock() {
    if (FHandle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(FHandle));
}
