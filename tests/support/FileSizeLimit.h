#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lasts, writing a file beyond this many bytes fails, much as on a full disk.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) : FHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &FUsual);
        const rlimit limit{bytes, FUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FUsual);
        std::signal(SIGXFSZ, FHandler);
    }

    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    void (*FHandler)(int);
    rlimit FUsual{};
};
