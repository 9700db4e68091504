#include "platform/windows/media/StreamSource.h"

#include "platform/windows/media/Enumerators.h"
#include "platform/windows/media/StreamBytes.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

/// The times of a sample that a parser asks for are byte positions in these units.
constexpr LONGLONG UnitsPerByte = 10'000'000;
constexpr wchar_t PinName[] = L"Output";
constexpr CLSID SourceClass = {0x5a1d2f4e, 0x93c7, 0x4b1e, {0x8e, 0x52, 0x6f, 0x0d, 0x3a, 0x71, 0xc4, 0x29}};

/// Cut short to what fits.
template <size_t Size>
void CopyName(WCHAR (&target)[Size], const wchar_t* name) {
    const size_t length = std::min(wcslen(name), Size - 1);
    std::copy_n(name, length, target);
    target[length] = L'\0';
}

bool Matches(const AM_MEDIA_TYPE& wanted, const AM_MEDIA_TYPE& offered) {
    return (wanted.majortype == GUID_NULL || wanted.majortype == offered.majortype) &&
           (wanted.subtype == GUID_NULL || wanted.subtype == offered.subtype);
}

/// What the system's file source would find in the first bytes; the player's own streams are MPEG audio.
AM_MEDIA_TYPE StreamTypeOf(TStreamBytes& bytes) {
    BYTE start[12]{};
    LONG read = 0;
    bytes.ReadAt(0, sizeof start, start, read);
    const QByteArrayView head(start, read);
    const QByteArrayView form = read == sizeof start && head.startsWith("RIFF") ? head.sliced(8) : QByteArrayView();
    GUID subType = MEDIASUBTYPE_MPEG1Audio;
    if (form == "WAVE")
        subType = MEDIASUBTYPE_WAVE;
    else if (form == "AVI ")
        subType = MEDIASUBTYPE_Avi;
    return {.majortype = MEDIATYPE_Stream, .subtype = subType, .bFixedSizeSamples = TRUE, .lSampleSize = 1};
}

/// The output pin, which lives and counts its references with its filter.
class TSourcePin final : public IPin, public IAsyncReader {
public:
    TSourcePin(IBaseFilter& filter, std::shared_ptr<TStreamBytes> bytes)
        : FFilter(filter), FBytes(std::move(bytes)), FType(StreamTypeOf(*FBytes)) {}

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == IID_IPin)
            *object = static_cast<IPin*>(this);
        else if (id == IID_IAsyncReader)
            *object = static_cast<IAsyncReader*>(this);
        else
            return *object = nullptr, E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return FFilter.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return FFilter.Release(); }

    // The pin
    STDMETHODIMP Connect(IPin* receiver, const AM_MEDIA_TYPE* type) override {
        if (FConnected)
            return VFW_E_ALREADY_CONNECTED;
        if (!receiver)
            return E_POINTER;
        if (type && !Matches(*type, FType))
            return VFW_E_TYPE_NOT_ACCEPTED;
        if (FAILED(receiver->ReceiveConnection(this, &FType)))
            return VFW_E_NO_ACCEPTABLE_TYPES;
        FConnected = receiver;
        return S_OK;
    }
    STDMETHODIMP ReceiveConnection(IPin*, const AM_MEDIA_TYPE*) override { return E_UNEXPECTED; }
    STDMETHODIMP Disconnect() override {
        if (!FConnected)
            return S_FALSE;
        FConnected.Reset();
        return S_OK;
    }
    STDMETHODIMP ConnectedTo(IPin** pin) override {
        *pin = FConnected.Get();
        if (!*pin)
            return VFW_E_NOT_CONNECTED;
        (*pin)->AddRef();
        return S_OK;
    }
    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* type) override {
        *type = FConnected ? FType : AM_MEDIA_TYPE{};
        return FConnected ? S_OK : VFW_E_NOT_CONNECTED;
    }
    STDMETHODIMP QueryPinInfo(PIN_INFO* info) override {
        info->pFilter = &FFilter;
        FFilter.AddRef();
        info->dir = PINDIR_OUTPUT;
        CopyName(info->achName, PinName);
        return S_OK;
    }
    STDMETHODIMP QueryDirection(PIN_DIRECTION* direction) override {
        *direction = PINDIR_OUTPUT;
        return S_OK;
    }
    STDMETHODIMP QueryId(LPWSTR* id) override {
        *id = static_cast<LPWSTR>(CoTaskMemAlloc(sizeof PinName));
        if (!*id)
            return E_OUTOFMEMORY;
        std::copy_n(PinName, std::size(PinName), *id);
        return S_OK;
    }
    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE* type) override { return Matches(*type, FType) ? S_OK : S_FALSE; }
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes** types) override {
        *types = new TTypeEnumerator({FType});
        (*types)->AddRef();
        return S_OK;
    }
    STDMETHODIMP QueryInternalConnections(IPin**, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP EndOfStream() override { return E_UNEXPECTED; }
    STDMETHODIMP NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override { return E_UNEXPECTED; }

    // The reader; BeginFlush and EndFlush also stand for the pin's, which nothing upstream calls.
    STDMETHODIMP RequestAllocator(IMemAllocator* preferred, ALLOCATOR_PROPERTIES* wanted,
                                  IMemAllocator** actual) override {
        ALLOCATOR_PROPERTIES properties = *wanted;
        properties.cbAlign = std::max(properties.cbAlign, 1L);
        ALLOCATOR_PROPERTIES granted{};
        ComPtr<IMemAllocator> allocator = preferred;
        if (!allocator || FAILED(allocator->SetProperties(&properties, &granted))) {
            allocator = CreateComObject<IMemAllocator>(CLSID_MemoryAllocator);
            if (!allocator || FAILED(allocator->SetProperties(&properties, &granted)))
                return VFW_E_BADALIGN;
        }
        *actual = allocator.Detach();
        return S_OK;
    }
    STDMETHODIMP Request(IMediaSample* sample, DWORD_PTR user) override {
        const std::scoped_lock lock(FQueueLock);
        if (FFlushing)
            return VFW_E_WRONG_STATE;
        FRequests.emplace_back(sample, user);
        FQueueChanged.notify_all();
        return S_OK;
    }
    STDMETHODIMP WaitForNext(DWORD timeoutMs, IMediaSample** sample, DWORD_PTR* user) override {
        *sample = nullptr;
        *user = 0;
        std::unique_lock lock(FQueueLock);
        const auto ready = [this] { return FFlushing || !FRequests.empty(); };
        if (timeoutMs == INFINITE)
            FQueueChanged.wait(lock, ready);
        else if (!FQueueChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready))
            return VFW_E_TIMEOUT;
        if (FRequests.empty())
            return VFW_E_WRONG_STATE;
        std::tie(*sample, *user) = FRequests.front();
        FRequests.pop_front();
        // A request that a flush cut off goes back unread.
        if (FFlushing)
            return VFW_E_WRONG_STATE;
        lock.unlock();
        return SyncReadAligned(*sample);
    }
    STDMETHODIMP SyncReadAligned(IMediaSample* sample) override {
        REFERENCE_TIME start = 0;
        REFERENCE_TIME stop = 0;
        BYTE* data = nullptr;
        if (FAILED(sample->GetTime(&start, &stop)) || FAILED(sample->GetPointer(&data)))
            return E_FAIL;
        const LONG size = LONG(std::min<LONGLONG>((stop - start) / UnitsPerByte, sample->GetSize()));
        LONG read = 0;
        const HRESULT result = FBytes->ReadAt(start / UnitsPerByte, size, data, read);
        sample->SetActualDataLength(read);
        return result;
    }
    STDMETHODIMP SyncRead(LONGLONG position, LONG size, BYTE* buffer) override {
        LONG read = 0;
        return FBytes->ReadAt(position, size, buffer, read);
    }
    STDMETHODIMP Length(LONGLONG* total, LONGLONG* available) override {
        *total = *available = FBytes->Length();
        return S_OK;
    }
    STDMETHODIMP BeginFlush() override { return SetFlushing(true); }
    STDMETHODIMP EndFlush() override { return SetFlushing(false); }

private:
    HRESULT SetFlushing(bool flushing) {
        const std::scoped_lock lock(FQueueLock);
        FFlushing = flushing;
        FQueueChanged.notify_all();
        return S_OK;
    }

    IBaseFilter& FFilter;
    const std::shared_ptr<TStreamBytes> FBytes;
    const AM_MEDIA_TYPE FType;
    ComPtr<IPin> FConnected;

    std::mutex FQueueLock;
    std::condition_variable FQueueChanged;
    std::deque<std::pair<IMediaSample*, DWORD_PTR>> FRequests;
    bool FFlushing = false;
};

/// A filter with nothing but the output pin; it does the same in every state.
class TSourceFilter final : public TComObject<IBaseFilter> {
public:
    explicit TSourceFilter(std::shared_ptr<TStreamBytes> bytes) : FPin(*this, std::move(bytes)) {}

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        if (id != IID_IPersist && id != IID_IMediaFilter)
            return TComObject::QueryInterface(id, object);
        *object = static_cast<IBaseFilter*>(this);
        AddRef();
        return S_OK;
    }

    STDMETHODIMP GetClassID(CLSID* id) override {
        *id = SourceClass;
        return S_OK;
    }
    STDMETHODIMP Stop() override { return SetState(State_Stopped); }
    STDMETHODIMP Pause() override { return SetState(State_Paused); }
    STDMETHODIMP Run(REFERENCE_TIME) override { return SetState(State_Running); }
    STDMETHODIMP GetState(DWORD, FILTER_STATE* state) override {
        *state = FState;
        return S_OK;
    }
    STDMETHODIMP SetSyncSource(IReferenceClock* clock) override {
        FClock = clock;
        return S_OK;
    }
    STDMETHODIMP GetSyncSource(IReferenceClock** clock) override {
        *clock = ComPtr(FClock).Detach();
        return S_OK;
    }
    STDMETHODIMP EnumPins(IEnumPins** pins) override {
        *pins = new TPinEnumerator({&FPin});
        (*pins)->AddRef();
        return S_OK;
    }
    STDMETHODIMP FindPin(LPCWSTR id, IPin** pin) override {
        *pin = wcscmp(id, PinName) == 0 ? &FPin : nullptr;
        if (!*pin)
            return VFW_E_NOT_FOUND;
        (*pin)->AddRef();
        return S_OK;
    }
    STDMETHODIMP QueryFilterInfo(FILTER_INFO* info) override {
        CopyName(info->achName, FName.c_str());
        info->pGraph = FGraph;
        if (FGraph)
            FGraph->AddRef();
        return S_OK;
    }
    STDMETHODIMP JoinFilterGraph(IFilterGraph* graph, LPCWSTR name) override {
        // Not a reference: the graph holds the filter.
        FGraph = graph;
        FName = name ? name : L"";
        return S_OK;
    }
    STDMETHODIMP QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

private:
    HRESULT SetState(FILTER_STATE state) {
        FState = state;
        return S_OK;
    }

    TSourcePin FPin;
    FILTER_STATE FState = State_Stopped;
    ComPtr<IReferenceClock> FClock;
    IFilterGraph* FGraph = nullptr;
    std::wstring FName;
};

} // namespace

TStreamSource::TStreamSource(TMediaStream& stream) : FBytes(std::make_shared<TStreamBytes>(stream)) {
    if (FBytes->Length() >= 0)
        FFilter = new TSourceFilter(FBytes);
}

TStreamSource::~TStreamSource() {
    FBytes->Close();
}

qint64 TStreamSource::Size() const {
    return FBytes->Length();
}

QByteArray TStreamSource::Read(qint64 position, qint64 size) const {
    QByteArray bytes(size, Qt::Uninitialized);
    LONG read = 0;
    if (FAILED(FBytes->ReadAt(position, LONG(size), reinterpret_cast<BYTE*>(bytes.data()), read)))
        read = 0;
    bytes.truncate(read);
    return bytes;
}
