#pragma once

#include "platform/MediaEngine.h"
#include "platform/windows/Com.h"

#include <dshow.h>

#include <memory>

class TStreamBytes;

/// A source filter that gives a TMediaStream to the graph in place of a file. The parser that the graph connects to it
/// reads the bytes from threads of its own. The stream is open while the source exists.
class TStreamSource {
public:
    explicit TStreamSource(TMediaStream& stream);
    ~TStreamSource();
    TStreamSource(const TStreamSource&) = delete;
    TStreamSource& operator=(const TStreamSource&) = delete;

    /// Null when the stream cannot be read.
    IBaseFilter* Filter() const { return FFilter.Get(); }
    /// -1 when it cannot be read.
    qint64 Size() const;
    /// Fewer bytes at the end, none once the stream is closed.
    QByteArray Read(qint64 position, qint64 size) const;

private:
    std::shared_ptr<TStreamBytes> FBytes;
    ComPtr<IBaseFilter> FFilter;
};
