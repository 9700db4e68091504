#include "platform/Curl.h"

// Here the library is part of the program, and needs nothing but the system.
const TCurl* LoadCurl() {
    static const TCurl curl = {curl_easy_init,     curl_easy_setopt,   curl_easy_perform,    curl_easy_getinfo,
                               curl_easy_cleanup,  curl_easy_strerror, curl_multi_init,      curl_multi_add_handle,
                               curl_multi_perform, curl_multi_poll,    curl_multi_info_read, curl_multi_remove_handle,
                               curl_multi_cleanup, curl_slist_append,  curl_slist_free_all};
    return &curl;
}
