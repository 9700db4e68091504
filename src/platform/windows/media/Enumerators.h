#pragma once

#include "platform/windows/Com.h"

#include <dshow.h>

#include <algorithm>
#include <vector>

/// Hands out one of a few objects after another; `Item` takes a reference for the caller.
template <typename Enumerator, typename Element, typename Item>
class TEnumerator : public TComObject<Enumerator> {
public:
    TEnumerator(std::vector<Item> items, size_t next = 0) : FItems(std::move(items)), FNext(next) {}

    STDMETHODIMP Next(ULONG count, Element* elements, ULONG* fetched) override {
        ULONG given = 0;
        for (; given < count && FNext < FItems.size(); ++given)
            elements[given] = Give(FItems[FNext++]);
        if (fetched)
            *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override {
        const size_t skipped = std::min<size_t>(count, FItems.size() - FNext);
        FNext += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override {
        FNext = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(Enumerator** clone) override {
        *clone = new TEnumerator(FItems, FNext);
        (*clone)->AddRef();
        return S_OK;
    }

private:
    static IPin* Give(IPin* pin) {
        pin->AddRef();
        return pin;
    }
    static AM_MEDIA_TYPE* Give(const AM_MEDIA_TYPE& type) {
        auto* copy = static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof type));
        if (copy)
            *copy = type;
        return copy;
    }

    const std::vector<Item> FItems;
    size_t FNext;
};

using TPinEnumerator = TEnumerator<IEnumPins, IPin*, IPin*>;
using TTypeEnumerator = TEnumerator<IEnumMediaTypes, AM_MEDIA_TYPE*, AM_MEDIA_TYPE>;
