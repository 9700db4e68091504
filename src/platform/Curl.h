#pragma once

#include <curl/curl.h>

/// The functions of libcurl that we use. Loading the library and all that it needs would slow down every start
/// of a program that seldom goes online, so it is not linked.
struct TCurl {
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_setopt) EasySetOpt;
    decltype(&curl_easy_perform) EasyPerform;
    decltype(&curl_easy_getinfo) EasyGetInfo;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_easy_strerror) EasyStrError;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_add_handle) MultiAddHandle;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_poll) MultiPoll;
    decltype(&curl_multi_info_read) MultiInfoRead;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle;
    decltype(&curl_multi_cleanup) MultiCleanup;
    decltype(&curl_slist_append) ListAppend;
    decltype(&curl_slist_free_all) ListFreeAll;
};

/// Loads the library on the first call; null when it is not installed.
const TCurl* LoadCurl();
