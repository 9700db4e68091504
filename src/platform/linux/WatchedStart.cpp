#include "platform/linux/WatchedStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr long PollNs = 10'000'000;

/// Everything the forked processes need, made before the fork: after it, only async-signal-safe calls are allowed.
struct TExec {
    TExec(const QString& program, const QStringList& arguments, const QString& workingFolder)
        : Folder(QFile::encodeName(workingFolder)) {
        Texts.push_back(QFile::encodeName(program));
        for (const QString& argument : arguments)
            Texts.push_back(argument.toLocal8Bit());
        for (QByteArray& text : Texts)
            Argv.push_back(text.data());
        Argv.push_back(nullptr);
    }

    std::vector<QByteArray> Texts;
    std::vector<char*> Argv;
    QByteArray Folder;
};

void ResetSignal(int number) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(number, &standard, nullptr);
}

long MsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1'000'000;
}

[[noreturn]] void RunProgram(const TExec& exec) {
    setsid();
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ResetSignal(SIGPIPE);
    if (!exec.Folder.isEmpty() && chdir(exec.Folder.constData()) != 0)
        _exit(127);
    if (const int input = open("/dev/null", O_RDONLY); input >= 0)
        dup2(input, STDIN_FILENO);
    execv(exec.Argv[0], exec.Argv.data());
    _exit(127);
}

/// The program's parent for at most `watchMs`. It writes the program's wait status when the program ends in that time;
/// otherwise it leaves the program to the system and writes nothing.
[[noreturn]] void Watch(const TExec& exec, int report, int watchMs) {
    ResetSignal(SIGCHLD);
    // A fork that never executes keeps the descriptors that close on execution: the display connection, and the
    // instance lock, which would let the player look as if it still ran while it is watched.
    if (report > 3)
        close_range(3, report - 1, 0);
    close_range(report + 1, ~0U, 0);
    // Not fork: in the child of a process with threads, the handlers that fork runs are not safe.
    const pid_t program = _Fork();
    if (program == 0)
        RunProgram(exec);
    int status = 127 << 8;
    if (program < 0) {
        (void)!write(report, &status, sizeof status);
        _exit(0);
    }
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const timespec pause{0, PollNs};
    while (MsSince(start) < watchMs) {
        const pid_t ended = waitpid(program, &status, WNOHANG);
        if (ended == program) {
            (void)!write(report, &status, sizeof status);
            break;
        }
        if (ended < 0 && errno != EINTR)
            break;
        nanosleep(&pause, nullptr);
    }
    _exit(0);
}

} // namespace

bool StartWatched(const QString& program, const QStringList& arguments, const QString& workingFolder, int watchMs,
                  std::function<void()> failed) {
    const TExec exec(program, arguments, workingFolder);
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    const int readEnd = pipeEnds[0];
    const int writeEnd = pipeEnds[1];
    const pid_t watcher = fork();
    if (watcher == 0)
        Watch(exec, writeEnd, watchMs);
    close(writeEnd);
    if (watcher < 0) {
        close(readEnd);
        return false;
    }

    // The watcher writes once and ends, or ends without a word.
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [=, failed = std::move(failed)] {
        int status = 0;
        ssize_t got = 0;
        do
            got = read(readEnd, &status, sizeof status);
        while (got < 0 && errno == EINTR);
        const bool ended = got == sizeof status;
        notifier->setEnabled(false);
        notifier->deleteLater();
        close(readEnd);
        waitpid(watcher, nullptr, 0);
        if (ended && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            failed();
    });
    return true;
}
