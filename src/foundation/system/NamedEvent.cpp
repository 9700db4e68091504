#include "foundation/system/NamedEvent.h"

#include <QSet>

#include <condition_variable>
#include <mutex>

namespace {

/// The names of the events that are set.
struct TEvents {
    std::mutex Mutex;
    std::condition_variable_any Changed;
    QSet<QString> Names;
};

TEvents& Events() {
    static TEvents events;
    return events;
}

} // namespace

void SetNamedEvent(const QString& name) {
    TEvents& events = Events();
    const std::lock_guard lock(events.Mutex);
    events.Names.insert(name);
    events.Changed.notify_all();
}

bool WaitForNamedEvent(const QString& name, std::stop_token stop) {
    TEvents& events = Events();
    std::unique_lock lock(events.Mutex);
    return events.Changed.wait(lock, stop, [&] { return events.Names.remove(name); });
}
