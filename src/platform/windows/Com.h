#pragma once

#include "platform/windows/Win32.h"

#include <wrl/client.h>

#include <atomic>
#include <tuple>

using Microsoft::WRL::ComPtr;

/// Null when the class is not installed.
template <typename Interface>
ComPtr<Interface> CreateComObject(REFCLSID classId) {
    ComPtr<Interface> object;
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.GetAddressOf()));
    return object;
}

/// Null when there is no object or it lacks the interface. The headers tie a few interfaces to no identifier.
template <typename Interface>
ComPtr<Interface> QueryInterfaceOf(IUnknown* object, REFIID id = __uuidof(Interface)) {
    ComPtr<Interface> result;
    if (object)
        object->QueryInterface(id, reinterpret_cast<void**>(result.GetAddressOf()));
    return result;
}

/// The base of an object that the system calls. It is made with `new` and lives as long as a ComPtr holds it.
template <typename... Interfaces>
class TComObject : public Interfaces... {
public:
    virtual ~TComObject() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        using TFirst = std::tuple_element_t<0, std::tuple<Interfaces...>>;
        *object = id == __uuidof(IUnknown) ? static_cast<TFirst*>(this) : nullptr;
        ((*object = id == __uuidof(Interfaces) ? static_cast<Interfaces*>(this) : *object), ...);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++FReferences; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --FReferences;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<ULONG> FReferences = 0;
};
