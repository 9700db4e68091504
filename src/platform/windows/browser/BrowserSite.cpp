#include "platform/windows/browser/BrowserSite.h"

#include <exdisp.h>

namespace {

/// The group of the commands that a document sends to its host.
constexpr GUID HostCommands = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};

} // namespace

TOleValue TBrowserEvent::operator[](UINT index) const {
    return index < FParameters.cArgs ? TOleValue(FParameters.rgvarg[FParameters.cArgs - 1 - index]) : TOleValue();
}

void TBrowserEvent::Cancel() const {
    for (UINT i = 0; i < FParameters.cArgs; ++i) {
        if (FParameters.rgvarg[i].vt == (VT_BOOL | VT_BYREF)) {
            *FParameters.rgvarg[i].pboolVal = VARIANT_TRUE;
            return;
        }
    }
}

RECT TBrowserSite::Area() const {
    RECT area{};
    GetClientRect(FWindow, &area);
    return area;
}

HRESULT TBrowserSite::QueryInterface(REFIID id, void** object) {
    // Interfaces that ours are derived from.
    const IID& served = id == IID_IOleWindow            ? IID_IOleInPlaceSite
                        : id == IID_IOleInPlaceUIWindow ? IID_IOleInPlaceFrame
                        : id == DIID_DWebBrowserEvents2 ? IID_IDispatch
                                                        : id;
    return TComObject::QueryInterface(served, object);
}

HRESULT TBrowserSite::GetWindow(HWND* window) {
    *window = FWindow;
    return S_OK;
}

HRESULT TBrowserSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                       RECT* clip, OLEINPLACEFRAMEINFO* info) {
    AddRef();
    *frame = this;
    *document = nullptr;
    *position = *clip = Area();
    *info = {.cb = info->cb, .hwndFrame = GetAncestor(FWindow, GA_ROOT)};
    return S_OK;
}

HRESULT TBrowserSite::ShowContextMenu(DWORD, POINT* position, IUnknown*, IDispatch*) {
    return Listener && Listener->AllowsContextMenu({position->x, position->y}) ? S_FALSE : S_OK;
}

HRESULT TBrowserSite::GetHostInfo(DOCHOSTUIINFO* info) {
    info->dwFlags = DOCHOSTUIFLAG_NO3DOUTERBORDER | DOCHOSTUIFLAG_THEME | DOCHOSTUIFLAG_DPI_AWARE;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    return S_OK;
}

HRESULT TBrowserSite::Exec(const GUID* group, DWORD command, DWORD, VARIANT* input, VARIANT* output) {
    if (!group || *group != HostCommands)
        return group ? OLECMDERR_E_UNKNOWNGROUP : OLECMDERR_E_NOTSUPPORTED;
    if (command != OLECMDID_SHOWSCRIPTERROR || !input || !output)
        return OLECMDERR_E_NOTSUPPORTED;
    if (Listener)
        Listener->HandleScriptError(TOleValue(*input)["parentWindow"]["event"]);
    // The page's other scripts go on.
    return VariantCopy(output, TOleValue(true).Raw());
}

HRESULT TBrowserSite::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*) {
    // The control also asks here for ambient properties, of which we have none.
    if (id < 0 || kind != DISPATCH_METHOD || !parameters)
        return DISP_E_MEMBERNOTFOUND;
    if (Listener)
        Listener->HandleEvent({id, *parameters});
    return S_OK;
}
