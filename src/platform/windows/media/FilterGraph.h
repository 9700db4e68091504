#pragma once

#include "platform/windows/Com.h"

#include <QByteArray>
#include <dshow.h>

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

/// The kind of data that flows through a pin.
struct TStreamFormat {
    GUID MajorType{};
    GUID FormatType{};
    QByteArray Details;

    /// The details, if they are of the given type.
    template <typename Header>
    std::optional<Header> As(REFGUID formatType) const {
        if (FormatType != formatType || size_t(Details.size()) < sizeof(Header))
            return std::nullopt;
        Header header;
        std::memcpy(&header, Details.constData(), sizeof header);
        return header;
    }
};

/// The DirectShow filters that read and decode one file. It shows nothing: a stream ends in the sound device or in a
/// tap, which hands its samples to us at the pace of playing.
class TFilterGraph {
public:
    /// Runs on a thread of the graph.
    using TSampleHandler = std::function<void(QByteArrayView sample)>;

    ~TFilterGraph();

    /// False when Windows lacks the graph or the filters that a tap is made of.
    static bool IsAvailable();

    bool AddSource(const QString& path);
    bool AddSource(IBaseFilter* source);

    /// These two lead a stream that has no end yet through the decoders it needs. They fail when there is none.
    std::optional<TStreamFormat> AddTap(REFGUID majorType, REFGUID subType, TSampleHandler handler);
    bool AddSoundDevice();

    /// Whether the file has such a stream that leads nowhere.
    bool HasLooseStream(REFGUID majorType) const;

    /// Of all connections, coded and decoded.
    std::vector<TStreamFormat> Formats() const;

    template <typename Interface>
    ComPtr<Interface> Query(REFIID id = __uuidof(Interface)) const {
        return QueryInterfaceOf<Interface>(FGraph.Get(), id);
    }

private:
    std::vector<ComPtr<IPin>> Outputs() const;
    bool Attach(IBaseFilter* filter);

    TComScope FCom;
    ComPtr<IGraphBuilder> FGraph = CreateComObject<IGraphBuilder>(CLSID_FilterGraph);
};
