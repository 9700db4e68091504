#include "platform/Proxy.h"

#include "platform/windows/Win32.h"

#include <wininet.h>

QString GetSystemProxy() {
    struct {
        INTERNET_PROXY_INFO Info;
        char Texts[4096];
    } answer = {};
    DWORD size = sizeof answer;
    if (!InternetQueryOptionA(nullptr, INTERNET_OPTION_PROXY, &answer, &size) ||
        answer.Info.dwAccessType != INTERNET_OPEN_TYPE_PROXY)
        return {};
    // Whatever the type says, this call hands out bytes, and it separates the protocols by blanks.
    return QString::fromLocal8Bit(reinterpret_cast<const char*>(answer.Info.lpszProxy))
        .simplified()
        .replace(u' ', u';');
}
