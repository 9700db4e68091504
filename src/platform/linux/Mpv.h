#pragma once

#include <QByteArray>
#include <QObject>

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/stream_cb.h>

#include <functional>
#include <memory>

/// The functions of libmpv. Linking it would cost every start, so they are looked up when first needed.
struct TMpvApi {
    decltype(&mpv_create) Create;
    decltype(&mpv_initialize) Initialize;
    decltype(&mpv_terminate_destroy) Destroy;
    decltype(&mpv_free) Free;
    decltype(&mpv_command) Command;
    decltype(&mpv_set_property_string) SetText;
    decltype(&mpv_get_property_string) GetText;
    decltype(&mpv_observe_property) Observe;
    decltype(&mpv_wait_event) WaitEvent;
    decltype(&mpv_set_wakeup_callback) SetWakeup;
    decltype(&mpv_render_context_create) CreateRenderer;
    decltype(&mpv_render_context_free) FreeRenderer;
    decltype(&mpv_render_context_set_update_callback) SetRenderCallback;
    decltype(&mpv_render_context_render) Render;
    decltype(&mpv_stream_cb_add_ro) AddStream;
};

/// Null when the library is missing or incomplete.
const TMpvApi* MpvApi();

/// One instance of the mpv player, which reads no configuration, runs no scripts and follows no references.
class TMpv : public QObject {
public:
    /// Null when the library is missing. With `soundFile` the sound goes to that WAV file.
    static std::unique_ptr<TMpv> Create(const QString& soundFile = {});
    ~TMpv() override;

    mpv_handle* Handle() const { return FHandle; }

    void Set(const char* property, const QByteArray& value);
    /// Empty, 0 or false for a property that has no value at present. Lists come as JSON.
    QByteArray Text(const char* property) const;
    double Number(const char* property) const { return Text(property).toDouble(); }
    bool Flag(const char* property) const { return Text(property) == "yes"; }

    bool Command(std::initializer_list<const char*> words);
    bool Load(const QString& fileName);
    /// An address that mpv reads itself, such as that of a stream.
    bool LoadAddress(const QByteArray& address) { return Command({"loadfile", address.constData()}); }

    /// Valid until the next call; MPV_EVENT_NONE when the time ran out.
    const mpv_event& NextEvent(double timeoutSec = 0);

    /// `handler` runs from the event loop whenever events are waiting. It may destroy this object.
    void NotifyOfEvents(std::function<void()> handler);

private:
    explicit TMpv(mpv_handle* handle) : FHandle(handle) {}
    void SelectSoundOutput(const QString& soundFile);

    mpv_handle* FHandle;
    std::function<void()> FEventHandler;
};
