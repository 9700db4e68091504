#include "platform/Shell.h"

#include "platform/Address.h"
#include "platform/Arguments.h"
#include "platform/Paths.h"
#include "platform/linux/WatchedStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr int ToolTimeoutMs = 10'000;
/// The opener gives up within a fraction of a second when the desktop knows no program; a viewer that it runs may end
/// with any code when the user closes it, and that is no failure of the start.
constexpr int OpenerVerdictMs = 2'000;

/// The process that carries out a request, or the reason why there is none.
struct TCommand {
    int Code = seStarted;
    QString Program;
    QStringList Arguments;
    /// The desktop's opener, which looks for a program only when it runs.
    bool IsOpener = false;
};

TCommand ToolCommand(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    return {program.isEmpty() ? seNoAssociation : seStarted, program, arguments};
}

TCommand OpenerCommand(const QString& target) {
    TCommand command = ToolCommand("xdg-open", {target});
    command.IsOpener = true;
    return command;
}

/// The output of a tool that ends at once; nothing when it fails.
std::optional<QByteArray> RunTool(const TCommand& command) {
    if (!ShellSucceeded(command.Code))
        return {};
    QProcess process;
    process.start(command.Program, command.Arguments, QIODevice::ReadOnly);
    if (!process.waitForFinished(ToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

bool HasAssociation(const QFileInfo& document) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(document);
    QStringList types = QStringList(type.name()) + type.allAncestors();
    // Everything descends from this type, and a hex editor that claims it is no viewer.
    types.removeAll("application/octet-stream");
    return std::ranges::any_of(types, [](const QString& name) {
        return !RunTool(ToolCommand("xdg-mime", {"query", "default", name})).value_or("").trimmed().isEmpty();
    });
}

/// Discs and sticks often mark every file as executable, so the content decides.
bool IsProgram(const QFileInfo& file) {
    QFile content(file.filePath());
    if (!file.isFile() || !content.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = content.read(4);
    return head == "\177ELF" || (head.startsWith("#!") && file.isExecutable());
}

QFileInfo TargetOf(const TShellRequest& request) {
    if (request.FileName.isEmpty())
        return {};
    const QString name = ToNativePath(request.FileName);
    const QFileInfo target(ResolvePath(QDir(ToNativePath(request.Directory)).filePath(name)));
    if (!target.exists() && !name.contains(u'/'))
        return QFileInfo(QStandardPaths::findExecutable(name));
    return target;
}

TCommand CommandFor(const TShellRequest& request) {
    const QFileInfo target = TargetOf(request);
    if (!target.exists()) {
        const QString address = AddressOf(request.FileName);
        return address.isEmpty() ? TCommand{seFileNotFound} : OpenerCommand(address);
    }
    if (!target.isReadable())
        return {seAccessDenied};

    // Absolute, so that no tool takes the name for an option.
    const QString path = target.absoluteFilePath();
    if (request.Verb == "print")
        return ToolCommand("lp", {path});
    if (!request.Verb.isEmpty() && request.Verb != "open" && !(request.Verb == "explore" && target.isDir()))
        return {seNoAssociation};
    if (IsProgram(target))
        return {target.isExecutable() ? seStarted : seAccessDenied, path,
                request.Arguments + SplitArguments(request.Params)};
    return target.isDir() || HasAssociation(target) ? OpenerCommand(path) : TCommand{seNoAssociation};
}

/// Empty when the request names no folder that exists.
QString WorkingFolder(const QString& directory) {
    const QFileInfo folder(ResolvePath(directory));
    return folder.isDir() ? folder.filePath() : QString();
}

void Prepare(QProcess& process, const TCommand& command, const QString& directory) {
    process.setProgram(command.Program);
    process.setArguments(command.Arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setWorkingDirectory(WorkingFolder(directory));
}

int StartOpener(const TCommand& command, const QString& directory, const TLateFailure& lateFailure) {
    const QPointer<const QObject> context = lateFailure.Context ? lateFailure.Context : QCoreApplication::instance();
    const auto failed = [context, report = lateFailure.Report] {
        if (context)
            report(seNoAssociation);
    };
    return StartWatched(command.Program, command.Arguments, WorkingFolder(directory), OpenerVerdictMs, failed)
               ? seStarted
               : seBadFormat;
}

} // namespace

int ShellStart(const TShellRequest& request, const TLateFailure& lateFailure) {
    const TCommand command = CommandFor(request);
    if (!ShellSucceeded(command.Code))
        return command.Code;
    // Only the spooler's exit code tells whether there is a printer that takes the file.
    if (request.Verb == "print")
        return RunTool(command) ? seStarted : seNoAssociation;
    if (command.IsOpener && lateFailure.Report)
        return StartOpener(command, request.Directory, lateFailure);

    QProcess process;
    Prepare(process, command, request.Directory);
    return process.startDetached() ? seStarted : seBadFormat;
}

QString FindExecutable(const QString& fileName) {
    return CommandFor({.FileName = fileName}).Program;
}

struct TShellProcess::TState {
    QProcess Process;
};

TShellProcess::TShellProcess() : FState(std::make_unique<TState>()) {}

TShellProcess::~TShellProcess() = default;

int TShellProcess::Start(const TShellRequest& request) {
    const TCommand command = CommandFor(request);
    if (!ShellSucceeded(command.Code))
        return command.Code;

    QProcess& process = FState->Process;
    Prepare(process, command, request.Directory);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    return process.waitForStarted() ? seStarted : seBadFormat;
}

bool TShellProcess::IsRunning() const {
    return FState->Process.state() != QProcess::NotRunning;
}

std::optional<int> TShellProcess::ExitCode() const {
    if (FState->Process.exitStatus() != QProcess::NormalExit)
        return {};
    return FState->Process.exitCode();
}
