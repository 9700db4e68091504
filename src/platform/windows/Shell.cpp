#include "platform/Shell.h"

#include "platform/Address.h"
#include "platform/Arguments.h"
#include "platform/Paths.h"
#include "platform/windows/Win32.h"

#include <QDir>

#include <shellapi.h>
#include <shlwapi.h>

// The header claims the name of our function as a macro.
#undef FindExecutable

namespace {

/// A name that is neither a file nor an address is left to the shell, which knows the installed programs.
QString TargetOf(const TShellRequest& request) {
    const QFileInfo file(QDir(request.Directory), request.FileName);
    if (file.exists())
        return ToNativePath(file.absoluteFilePath());
    const QString address = AddressOf(request.FileName);
    return address.isEmpty() ? ToNativePath(request.FileName) : address;
}

/// For a kind of file that no program knows, the shell asks the user for one and calls that a start. FindExecutable
/// cannot tell, since it also fails for the files of store apps.
bool IsOfUnknownKind(const QFileInfo& file) {
    const auto hasClass = [extension = QString(u'.' + file.suffix())](ASSOCF flags) {
        DWORD length = 0;
        return SUCCEEDED(AssocQueryStringW(flags, ASSOCSTR_PROGID, Wide(extension), nullptr, nullptr, &length));
    };
    return file.isFile() && hasClass(0) && !hasClass(ASSOCF_INIT_IGNOREUNKNOWN);
}

/// The shell gives no code of its own for every failure, such as an elevation that the user has refused.
int CodeOfFailure(const SHELLEXECUTEINFOW& call) {
    const auto code = int(reinterpret_cast<INT_PTR>(call.hInstApp));
    return code > 0 && !ShellSucceeded(code) ? code : int(seAccessDenied);
}

/// `process` stays null when a running program has taken the document.
int Execute(const TShellRequest& request, THandle& process) {
    // The shell would open the working folder.
    if (request.FileName.isEmpty())
        return seFileNotFound;
    const QString target = TargetOf(request);
    const QString parameters = (JoinArguments(request.Arguments) + u' ' + request.Params).trimmed();
    const QString directory = QFileInfo(request.Directory).isDir() ? ToNativePath(request.Directory) : QString();

    SHELLEXECUTEINFOW call = {sizeof call};
    // The start has to be complete on return, since the program may end right after it.
    call.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    if (request.Verb == "properties")
        call.fMask |= SEE_MASK_INVOKEIDLIST;
    call.hwnd = GetActiveWindow();
    call.lpVerb = WideOrNull(request.Verb);
    call.lpFile = Wide(target);
    call.lpParameters = WideOrNull(parameters);
    call.lpDirectory = WideOrNull(directory);
    call.nShow = request.ShowCmd;

    const TComScope com;
    if (request.Verb.isEmpty() && IsOfUnknownKind(QFileInfo(target)))
        return seNoAssociation;
    if (!ShellExecuteExW(&call))
        return CodeOfFailure(call);
    process.reset(call.hProcess);
    return seStarted;
}

} // namespace

int ShellStart(const TShellRequest& request, const TLateFailure&) {
    THandle process;
    return Execute(request, process);
}

QString FindExecutable(const QString& fileName) {
    wchar_t program[MAX_PATH] = {};
    const HINSTANCE code = FindExecutableW(Wide(ToNativePath(fileName)), nullptr, program);
    return reinterpret_cast<INT_PTR>(code) >= seStarted ? QString::fromWCharArray(program) : QString();
}

struct TShellProcess::TState {
    THandle Process;
};

TShellProcess::TShellProcess() : FState(std::make_unique<TState>()) {}

TShellProcess::~TShellProcess() = default;

int TShellProcess::Start(const TShellRequest& request) {
    FState->Process.reset();
    return Execute(request, FState->Process);
}

bool TShellProcess::IsRunning() const {
    return FState->Process && WaitForSingleObject(FState->Process.get(), 0) == WAIT_TIMEOUT;
}

std::optional<int> TShellProcess::ExitCode() const {
    DWORD code = 0;
    if (!FState->Process || !GetExitCodeProcess(FState->Process.get(), &code))
        return std::nullopt;
    // A crashed program ends with the status of its exception.
    constexpr DWORD KindMask = 0xF0000000;
    return (code & KindMask) == ERROR_SEVERITY_ERROR ? std::nullopt : std::optional<int>(code);
}
