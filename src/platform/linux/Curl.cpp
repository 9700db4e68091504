#include "platform/Curl.h"

#include <QLibrary>

#include <optional>

namespace {

std::optional<TCurl> Load() {
    constexpr int AbiVersion = 4;
    QLibrary library("curl", AbiVersion);
    const auto bind = [&]<typename F>(F& function, const char* symbol) {
        function = reinterpret_cast<F>(library.resolve(symbol));
        return function != nullptr;
    };
    TCurl curl = {};
    const bool complete =
        bind(curl.EasyInit, "curl_easy_init") && bind(curl.EasySetOpt, "curl_easy_setopt") &&
        bind(curl.EasyPerform, "curl_easy_perform") && bind(curl.EasyGetInfo, "curl_easy_getinfo") &&
        bind(curl.EasyCleanup, "curl_easy_cleanup") && bind(curl.EasyStrError, "curl_easy_strerror") &&
        bind(curl.MultiInit, "curl_multi_init") && bind(curl.MultiAddHandle, "curl_multi_add_handle") &&
        bind(curl.MultiPerform, "curl_multi_perform") && bind(curl.MultiPoll, "curl_multi_poll") &&
        bind(curl.MultiInfoRead, "curl_multi_info_read") && bind(curl.MultiRemoveHandle, "curl_multi_remove_handle") &&
        bind(curl.MultiCleanup, "curl_multi_cleanup") && bind(curl.ListAppend, "curl_slist_append") &&
        bind(curl.ListFreeAll, "curl_slist_free_all");
    return complete ? std::optional(curl) : std::nullopt;
}

} // namespace

const TCurl* LoadCurl() {
    static const std::optional<TCurl> curl = Load();
    return curl ? &*curl : nullptr;
}
