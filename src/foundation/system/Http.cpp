#include "foundation/system/Http.h"

#include "platform/Curl.h"
#include "platform/Proxy.h"
#include "toolkit/text/Numbers.h"

#include <QStringList>

#include <array>
#include <memory>

namespace {

constexpr qsizetype MaxBodySize = 4 << 20;
constexpr long MaxRedirects = 10;

size_t Collect(char* data, size_t, size_t size, void* target) {
    auto& body = *static_cast<QByteArray*>(target);
    body.append(data, static_cast<qsizetype>(size));
    return body.size() > MaxBodySize ? 0 : size;
}

} // namespace

TProxyServer ParseProxyServer(const QString& setting, const QString& protocol) {
    QString server = setting;
    if (setting.contains(u'=')) {
        const QString prefix = protocol + u'=';
        const qsizetype start = setting.indexOf(prefix);
        server = start < 0 ? QString() : setting.sliced(start + prefix.size()).section(u';', 0, 0);
    }
    if (!server.contains(u':'))
        return {};
    return {server.section(u':', 0, 0), StrToIntDef(server.section(u':', 1), 0)};
}

TProxyServer GetProxyServer(const QString& protocol) {
    return ParseProxyServer(GetSystemProxy(), protocol);
}

QByteArray HttpGet(const QString& url, std::chrono::milliseconds timeout) {
    const TCurl* curl = LoadCurl();
    CURL* handle = curl ? curl->EasyInit() : nullptr;
    if (!handle)
        throw EHttpError("Die Bibliothek libcurl konnte nicht geladen werden.");
    QByteArray body;
    std::array<char, CURL_ERROR_SIZE> reason = {};
    const std::unique_ptr<CURL, decltype(curl->EasyCleanup)> cleanup(handle, curl->EasyCleanup);

    curl->EasySetOpt(handle, CURLOPT_URL, url.toUtf8().constData());
    curl->EasySetOpt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->EasySetOpt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl->EasySetOpt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl->EasySetOpt(handle, CURLOPT_FAILONERROR, 1L);
    curl->EasySetOpt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl->EasySetOpt(handle, CURLOPT_NOSIGNAL, 1L);
    curl->EasySetOpt(handle, CURLOPT_ERRORBUFFER, reason.data());
    curl->EasySetOpt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl->EasySetOpt(handle, CURLOPT_WRITEDATA, &body);
    if (const TProxyServer proxy = GetProxyServer("http"); !proxy.Host.isEmpty()) {
        curl->EasySetOpt(handle, CURLOPT_PROXY, proxy.Host.toUtf8().constData());
        curl->EasySetOpt(handle, CURLOPT_PROXYPORT, static_cast<long>(proxy.Port));
    }

    const CURLcode result = curl->EasyPerform(handle);
    if (body.size() > MaxBodySize)
        throw EHttpError("Die Antwort des Servers ist zu groß.");
    if (result != CURLE_OK)
        throw EHttpError(QString::fromUtf8(reason[0] ? reason.data() : curl->EasyStrError(result)));
    return body;
}
