#include "platform/windows/media/FilterGraph.h"

#include <qedit.h>

#include <algorithm>

namespace {

constexpr CLSID SampleGrabberClass = {0xc1f400a0, 0x3f08, 0x11d3, {0x9f, 0x0b, 0x00, 0x60, 0x08, 0x03, 0x9e, 0x37}};
constexpr CLSID NullRendererClass = {0xc1f400a4, 0x3f08, 0x11d3, {0x9f, 0x0b, 0x00, 0x60, 0x08, 0x03, 0x9e, 0x37}};
constexpr LONG CallWithSamples = 0;

/// Passes what a sample grabber sees to a function.
class TSampleReceiver : public TComObject<ISampleGrabberCB> {
public:
    explicit TSampleReceiver(TFilterGraph::TSampleHandler handler) : FHandler(std::move(handler)) {}

    STDMETHODIMP SampleCB(double, IMediaSample* sample) override {
        // After a seek, decoders work their way up from the key frame before.
        if (BYTE* data = nullptr; sample->IsPreroll() != S_OK && SUCCEEDED(sample->GetPointer(&data)))
            FHandler({data, sample->GetActualDataLength()});
        return S_OK;
    }
    STDMETHODIMP BufferCB(double, BYTE*, LONG) override { return E_NOTIMPL; }

private:
    const TFilterGraph::TSampleHandler FHandler;
};

/// Frees what `type` points to.
TStreamFormat TakeFormat(AM_MEDIA_TYPE& type) {
    TStreamFormat format{type.majortype, type.formattype,
                         QByteArray(reinterpret_cast<const char*>(type.pbFormat), type.cbFormat)};
    CoTaskMemFree(type.pbFormat);
    if (type.pUnk)
        type.pUnk->Release();
    return format;
}

/// Nothing for a pin that is not connected.
std::optional<TStreamFormat> FormatOf(const ComPtr<IPin>& pin) {
    AM_MEDIA_TYPE type{};
    return SUCCEEDED(pin->ConnectionMediaType(&type)) ? std::optional(TakeFormat(type)) : std::nullopt;
}

bool Offers(const ComPtr<IPin>& pin, REFGUID majorType) {
    ComPtr<IEnumMediaTypes> types;
    AM_MEDIA_TYPE* first = nullptr;
    if (FAILED(pin->EnumMediaTypes(&types)) || types->Next(1, &first, nullptr) != S_OK)
        return false;
    const std::unique_ptr<AM_MEDIA_TYPE, TReleaseWith<CoTaskMemFree>> owner(first);
    return TakeFormat(*first).MajorType == majorType;
}

std::vector<ComPtr<IPin>> PinsOf(IBaseFilter* filter, PIN_DIRECTION wanted) {
    std::vector<ComPtr<IPin>> result;
    ComPtr<IEnumPins> pins;
    if (FAILED(filter->EnumPins(&pins)))
        return result;
    for (ComPtr<IPin> pin; pins->Next(1, pin.ReleaseAndGetAddressOf(), nullptr) == S_OK;) {
        if (PIN_DIRECTION direction; SUCCEEDED(pin->QueryDirection(&direction)) && direction == wanted)
            result.push_back(pin);
    }
    return result;
}

} // namespace

TFilterGraph::~TFilterGraph() {
    if (const auto control = Query<IMediaControl>())
        control->Stop();
}

bool TFilterGraph::IsAvailable() {
    const TFilterGraph graph;
    return graph.FGraph && CreateComObject<IBaseFilter>(SampleGrabberClass) &&
           CreateComObject<IBaseFilter>(NullRendererClass);
}

bool TFilterGraph::AddSource(const QString& path) {
    ComPtr<IBaseFilter> source;
    return FGraph && SUCCEEDED(FGraph->AddSourceFilter(Wide(path), L"Source", &source));
}

bool TFilterGraph::AddSource(IBaseFilter* source) {
    return FGraph && SUCCEEDED(FGraph->AddFilter(source, L"Source"));
}

std::optional<TStreamFormat> TFilterGraph::AddTap(REFGUID majorType, REFGUID subType, TSampleHandler handler) {
    const auto filter = CreateComObject<IBaseFilter>(SampleGrabberClass);
    const auto grabber = QueryInterfaceOf<ISampleGrabber>(filter.Get());
    const auto sink = CreateComObject<IBaseFilter>(NullRendererClass);
    const AM_MEDIA_TYPE wanted{.majortype = majorType, .subtype = subType};
    if (!grabber || !sink || FAILED(grabber->SetMediaType(&wanted)) || !Attach(filter.Get()))
        return std::nullopt;

    const ComPtr<IPin> output = PinsOf(filter.Get(), PINDIR_OUTPUT).at(0);
    FGraph->AddFilter(sink.Get(), nullptr);
    FGraph->ConnectDirect(output.Get(), PinsOf(sink.Get(), PINDIR_INPUT).at(0).Get(), nullptr);
    if (handler) {
        const ComPtr<TSampleReceiver> receiver = new TSampleReceiver(std::move(handler));
        grabber->SetCallback(receiver.Get(), CallWithSamples);
    }
    return FormatOf(output);
}

bool TFilterGraph::AddSoundDevice() {
    const auto device = CreateComObject<IBaseFilter>(CLSID_DSoundRender);
    return device && Attach(device.Get());
}

bool TFilterGraph::Attach(IBaseFilter* filter) {
    const std::vector<ComPtr<IPin>> outputs = Outputs();
    const std::vector<ComPtr<IPin>> inputs = PinsOf(filter, PINDIR_INPUT);
    if (inputs.empty() || FAILED(FGraph->AddFilter(filter, nullptr)))
        return false;
    for (const ComPtr<IPin>& output : outputs) {
        if (!FormatOf(output) && SUCCEEDED(FGraph->Connect(output.Get(), inputs.front().Get())))
            return true;
    }
    FGraph->RemoveFilter(filter);
    return false;
}

bool TFilterGraph::HasLooseStream(REFGUID majorType) const {
    return std::ranges::any_of(Outputs(), [&](const auto& pin) { return !FormatOf(pin) && Offers(pin, majorType); });
}

std::vector<TStreamFormat> TFilterGraph::Formats() const {
    std::vector<TStreamFormat> formats;
    for (const ComPtr<IPin>& pin : Outputs()) {
        if (const auto format = FormatOf(pin))
            formats.push_back(*format);
    }
    return formats;
}

std::vector<ComPtr<IPin>> TFilterGraph::Outputs() const {
    std::vector<ComPtr<IPin>> outputs;
    ComPtr<IEnumFilters> filters;
    if (FAILED(FGraph->EnumFilters(&filters)))
        return outputs;
    for (ComPtr<IBaseFilter> filter; filters->Next(1, filter.ReleaseAndGetAddressOf(), nullptr) == S_OK;)
        std::ranges::copy(PinsOf(filter.Get(), PINDIR_OUTPUT), std::back_inserter(outputs));
    return outputs;
}
