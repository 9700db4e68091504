#pragma once

#include <QString>

/// The user's proxy setting: "host:port" for all protocols, or "http=host:port;ftp=host:port"; empty for none.
QString GetSystemProxy();
