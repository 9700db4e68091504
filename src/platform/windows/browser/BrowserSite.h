#pragma once

#include "platform/windows/browser/Automation.h"

#include <QPoint>
#include <docobj.h>
#include <mshtmhst.h>
#include <ole2.h>

/// The arguments of one event of the browser control.
class TBrowserEvent {
public:
    TBrowserEvent(DISPID id, const DISPPARAMS& parameters) : Id(id), FParameters(parameters) {}

    /// Counted from the first; empty when there is no such argument.
    TOleValue operator[](UINT index) const;

    /// For the events that have a flag for it.
    void Cancel() const;

    const DISPID Id;

private:
    const DISPPARAMS& FParameters;
};

/// What the browser control tells and asks through its site.
class TBrowserSiteListener {
public:
    virtual void HandleEvent(const TBrowserEvent& event) = 0;
    /// True lets the control show its own menu.
    virtual bool AllowsContextMenu(QPoint nativeScreenPos) = 0;
    /// `details` is the window's event object.
    virtual void HandleScriptError(const TOleValue& details) = 0;

protected:
    ~TBrowserSiteListener() = default;
};

/// The OLE container of one browser control: it gives the control the whole of a window and nothing else, neither
/// menus nor tool bars nor storage.
class TBrowserSite : public TComObject<IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame, IDocHostUIHandler,
                                       IOleCommandTarget, IDispatch> {
public:
    explicit TBrowserSite(HWND window) : FWindow(window) {}

    /// The control may hold its site longer than we hold the control, so the listener has to take itself out.
    TBrowserSiteListener* Listener = nullptr;

    RECT Area() const;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override;

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override { return None(moniker); }
    STDMETHODIMP GetContainer(IOleContainer** container) override { return None(container, E_NOINTERFACE); }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* info) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(const RECT*) override { return S_OK; }

    // IOleInPlaceFrame
    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(const RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(const RECT*) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

    // IDocHostUIHandler
    STDMETHODIMP ShowContextMenu(DWORD, POINT* position, IUnknown*, IDispatch*) override;
    STDMETHODIMP GetHostInfo(DOCHOSTUIINFO* info) override;
    STDMETHODIMP ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                        IOleInPlaceUIWindow*) override {
        return S_OK;
    }
    STDMETHODIMP HideUI() override { return S_OK; }
    STDMETHODIMP UpdateUI() override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*, const GUID*, DWORD) override { return S_FALSE; }
    STDMETHODIMP GetOptionKeyPath(LPOLESTR* key, DWORD) override { return None(key); }
    STDMETHODIMP GetDropTarget(IDropTarget*, IDropTarget** target) override { return None(target); }
    STDMETHODIMP GetExternal(IDispatch** external) override { return None(external, S_FALSE); }
    STDMETHODIMP TranslateUrl(DWORD, OLECHAR*, OLECHAR** url) override { return None(url, S_FALSE); }
    STDMETHODIMP FilterDataObject(IDataObject*, IDataObject** data) override { return None(data, S_FALSE); }

    // IOleCommandTarget
    STDMETHODIMP QueryStatus(const GUID*, ULONG, OLECMD*, OLECMDTEXT*) override { return OLECMDERR_E_UNKNOWNGROUP; }
    STDMETHODIMP Exec(const GUID* group, DWORD command, DWORD, VARIANT* input, VARIANT* output) override;

    // IDispatch, for the control's events
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return None(info); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override;

private:
    template <typename T>
    static HRESULT None(T** answer, HRESULT result = E_NOTIMPL) {
        if (answer)
            *answer = nullptr;
        return result;
    }

    const HWND FWindow;
};
