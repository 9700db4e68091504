#include "platform/linux/Mpv.h"

#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <clocale>
#include <optional>
#include <vector>

namespace {

constexpr int LibraryVersion = MPV_CLIENT_API_VERSION >> 16;

constexpr std::pair<const char*, const char*> Options[] = {
    // A medium is outside input: its files must not make the player run or fetch anything.
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"access-references", "no"},
    {"autoload-files", "no"},
    // Each built-in script would start a thread with an interpreter.
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},

    {"vo", "libmpv"},
    {"osd-level", "0"},
    {"sid", "no"},
    {"audio-display", "no"},
    {"audio-fallback-to-null", "yes"},
    // Otherwise the end is reported while the last of the sound is still in the device.
    {"gapless-audio", "no"},
};

std::optional<TMpvApi> LoadApi() {
    QLibrary library("mpv", LibraryVersion);
    bool complete = library.load();
    const auto bind = [&]<typename T>(T& function, const char* name) {
        complete = complete && (function = reinterpret_cast<T>(library.resolve(name)));
    };
    TMpvApi api{};
    bind(api.Create, "mpv_create");
    bind(api.Initialize, "mpv_initialize");
    bind(api.Destroy, "mpv_terminate_destroy");
    bind(api.Free, "mpv_free");
    bind(api.Command, "mpv_command");
    bind(api.SetText, "mpv_set_property_string");
    bind(api.GetText, "mpv_get_property_string");
    bind(api.Observe, "mpv_observe_property");
    bind(api.WaitEvent, "mpv_wait_event");
    bind(api.SetWakeup, "mpv_set_wakeup_callback");
    bind(api.CreateRenderer, "mpv_render_context_create");
    bind(api.FreeRenderer, "mpv_render_context_free");
    bind(api.SetRenderCallback, "mpv_render_context_set_update_callback");
    bind(api.Render, "mpv_render_context_render");
    bind(api.AddStream, "mpv_stream_cb_add_ro");
    return complete ? std::optional(api) : std::nullopt;
}

/// Always absolute, so that no name is taken for a protocol.
QByteArray LocalName(const QString& fileName) {
    return QFile::encodeName(QFileInfo(ResolvePath(fileName)).absoluteFilePath());
}

} // namespace

const TMpvApi* MpvApi() {
    static const std::optional<TMpvApi> api = LoadApi();
    return api ? &*api : nullptr;
}

std::unique_ptr<TMpv> TMpv::Create(const QString& soundFile) {
    if (!MpvApi())
        return nullptr;
    // mpv refuses to start under a locale with a decimal comma; Qt's own number formats do not depend on it.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* handle = MpvApi()->Create();
    if (!handle)
        return nullptr;

    std::unique_ptr<TMpv> mpv(new TMpv(handle));
    for (const auto& [name, value] : Options)
        mpv->Set(name, value);
    mpv->SelectSoundOutput(soundFile.isEmpty() ? SoundOutputOverride() : soundFile);
    return MpvApi()->Initialize(handle) >= 0 ? std::move(mpv) : nullptr;
}

TMpv::~TMpv() {
    MpvApi()->SetWakeup(FHandle, nullptr, nullptr);
    MpvApi()->Destroy(FHandle);
}

void TMpv::SelectSoundOutput(const QString& soundFile) {
    // Searching for a device that is not there fills the console with the drivers' complaints.
    if (soundFile == "none" || (soundFile.isEmpty() && !HasSoundDevice())) {
        Set("ao", "null");
    } else if (!soundFile.isEmpty()) {
        Set("ao", "pcm");
        Set("ao-pcm-file", LocalName(soundFile));
        Set("audio-format", "s16");
    }
}

void TMpv::Set(const char* property, const QByteArray& value) {
    MpvApi()->SetText(FHandle, property, value.constData());
}

QByteArray TMpv::Text(const char* property) const {
    char* text = MpvApi()->GetText(FHandle, property);
    const QByteArray result(text);
    MpvApi()->Free(text);
    return result;
}

bool TMpv::Command(std::initializer_list<const char*> words) {
    std::vector<const char*> terminated(words);
    terminated.push_back(nullptr);
    return MpvApi()->Command(FHandle, terminated.data()) >= 0;
}

bool TMpv::Load(const QString& fileName) {
    return LoadAddress(LocalName(fileName));
}

const mpv_event& TMpv::NextEvent(double timeoutSec) {
    return *MpvApi()->WaitEvent(FHandle, timeoutSec);
}

void TMpv::NotifyOfEvents(std::function<void()> handler) {
    FEventHandler = std::move(handler);
    const auto wakeUp = [](void* context) {
        auto* self = static_cast<TMpv*>(context);
        QMetaObject::invokeMethod(self, self->FEventHandler, Qt::QueuedConnection);
    };
    MpvApi()->SetWakeup(FHandle, wakeUp, this);
}
