#include "platform/CodecDialogs.h"

#include "platform/windows/Win32.h"

#include <QWidget>
#include <mmsystem.h>
#include <vfw.h>

namespace {

/// The codec's driver, opened only to be asked; closed when it goes.
class TQueriedCodec {
public:
    explicit TQueriedCodec(const TVideoCodec& codec) : FDriver(ICOpen(codec.Type, codec.FourCC, ICMODE_QUERY)) {}
    ~TQueriedCodec() {
        if (FDriver)
            ICClose(FDriver);
    }
    TQueriedCodec(const TQueriedCodec&) = delete;
    TQueriedCodec& operator=(const TQueriedCodec&) = delete;

    /// Null when the driver does not open.
    HIC Driver() const { return FDriver; }

private:
    const HIC FDriver;
};

HWND WindowOf(QWidget* parent) {
    return parent ? HWND(parent->window()->winId()) : nullptr;
}

} // namespace

TCodecDialogs DialogsOf(const TVideoCodec& codec) {
    const TQueriedCodec queried(codec);
    if (!queried.Driver())
        return {};
    return {ICQueryAbout(queried.Driver()), ICQueryConfigure(queried.Driver())};
}

void ShowCodecAbout(const TVideoCodec& codec, QWidget* parent) {
    if (const TQueriedCodec queried(codec); queried.Driver())
        ICAbout(queried.Driver(), WindowOf(parent));
}

void ConfigureCodec(const TVideoCodec& codec, QWidget* parent) {
    if (const TQueriedCodec queried(codec); queried.Driver())
        ICConfigure(queried.Driver(), WindowOf(parent));
}
