#pragma once

#include <QString>
#include <qt_windows.h>

#include <objbase.h>

#include <memory>

// What every part of the Windows side needs to talk to the system.

/// Valid as long as `text` is.
inline const wchar_t* Wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

/// Null for an empty text, which most calls take as "not given".
inline const wchar_t* WideOrNull(const QString& text) {
    return text.isEmpty() ? nullptr : Wide(text);
}

/// Calls `Release` on what a unique_ptr gives up.
template <auto Release>
struct TReleaseWith {
    void operator()(auto* resource) const { Release(resource); }
};

using THandle = std::unique_ptr<void, TReleaseWith<CloseHandle>>;

/// Keeps COM ready on this thread.
class TComScope {
public:
    TComScope() : FEntered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~TComScope() {
        if (FEntered)
            CoUninitialize();
    }
    Q_DISABLE_COPY_MOVE(TComScope)

private:
    bool FEntered;
};
