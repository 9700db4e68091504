#pragma once

#include "toolkit/Exception.h"

#include <chrono>

/// A fetch that failed, with the reason.
class EHttpError : public Exception {
public:
    using Exception::Exception;
};

/// No host means a direct connection.
struct TProxyServer {
    QString Host;
    int Port = 0;

    bool operator==(const TProxyServer&) const = default;
};

/// The proxy for "http", "https" or "ftp" in a setting like that of GetSystemProxy. One without a port is none.
TProxyServer ParseProxyServer(const QString& setting, const QString& protocol);
TProxyServer GetProxyServer(const QString& protocol);

/// Fetches a small file over HTTP or HTTPS through the user's proxy and follows redirects. It blocks for at most
/// `timeout`, and throws EHttpError for anything but the whole file.
QByteArray HttpGet(const QString& url, std::chrono::milliseconds timeout);
