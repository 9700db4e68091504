#include "player/actions/ShellCommands.h"

#include "foundation/files/Execute.h"
#include "foundation/files/Locations.h"
#include "foundation/files/PathText.h"
#include "platform/Drives.h"
#include "platform/Paths.h"
#include "player/OpenMenu.h"
#include "player/util/Launch.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

#include <QCoreApplication>

namespace {

enum TViewerCell { vcExtensions, vcName, vcInstaller };

bool Exists(const QString& path) {
    return FileExists(path) || DirectoryExists(path);
}

void ReportShellError(const TOpenMenu& menu, int code, const QString& fileName) {
    if (const QString text = ShellExecuteErrorText(code, fileName, &menu.TL); !text.isEmpty())
        menu.ShowTranslatedError(text);
}

/// Reports a start that fails after it had begun as one that fails at once.
TLateFailure LateShellError(const TOpenMenu& menu, const QString& fileName) {
    return {&menu.Objects, [&menu, fileName](int code) { ReportShellError(menu, code, fileName); }};
}

void StartOrReport(const TOpenMenu& menu, const TShellRequest& request) {
    ReportShellError(menu, ShellStart(request, LateShellError(menu, request.FileName)), request.FileName);
}

/// False when the project knows no viewer for the file.
bool OfferViewer(const TOpenMenu& menu, const QString& fileName) {
    const QString extension = ExtractFileExt(fileName);
    for (const QStringList& row : menu.Options.lvViewer) {
        if (!row.value(vcExtensions).split(u';', Qt::SkipEmptyParts).contains(extension, Qt::CaseInsensitive))
            continue;
        const QString question =
            Format(menu.TL.Value("InstallViewer"), ExtractFileName(fileName), extension, row.value(vcName));
        if (menu.AskTranslated(question, mtInformation))
            RunInstaller(menu, row.value(vcInstaller));
        return true;
    }
    return false;
}

} // namespace

bool RunActionTarget(const TOpenMenu& menu, const TActionTarget& target, bool wait) {
    const TShellRequest request{.FileName = target.FileName,
                                .Arguments = target.Arguments,
                                .Params = target.Params,
                                .Directory = ExtractFilePath(target.FileName)};
    const auto reportFailure = [&menu, fileName = target.FileName](int code) {
        if (code != seNoAssociation || !OfferViewer(menu, fileName))
            ReportShellError(menu, code, ToNativePath(fileName));
    };
    const int code = ExecuteFileEx(request, {.Wait = wait, .LateFailure = {&menu.Objects, reportFailure}}, false);
    reportFailure(code);
    return ShellSucceeded(code) || code == ExitFailureCode;
}

void RunInstaller(const TOpenMenu& menu, const QString& installer) {
    const QString path = CombinePath(menu.MenuDir, installer);
    StartOrReport(menu, {.FileName = path, .Directory = ExtractFilePath(path)});
}

bool OpenOtherMenu(const TOpenMenu& menu, const QString& menuFile) {
    const TShellRequest request{
        .FileName = QCoreApplication::applicationFilePath(),
        .Arguments = {"root=" + menu.MenuDir, "file=" + menuFile, "restore=" + QString::number(menu.MyMsgRestoreL)},
        .Directory = AppFolder()};
    return ExecuteFile(
        request, {.ErrorMsg = "Vantrelo Lumid konnte nicht mit JIX-Datei geöffnet werden.", .Messages = &menu.TL});
}

void OpenAddress(const TOpenMenu& menu, const QString& address) {
    if (address.isEmpty())
        return;
    const QString onMedium = CombinePath(menu.MenuDir, address);
    StartOrReport(menu, {.FileName = !Exists(address) && Exists(onMedium) ? onMedium : address});
}

void WriteMail(const TOpenMenu& menu, const TMail& mail) {
    // The routine leaves a failed start to the system; the desktop's opener only tells of it after the start.
    OpenMailTo(mail, LateShellError(menu, MailToUrl(mail)));
}

bool NamesMedium(const QString& folder) {
    return SameText(folder, u"?CD");
}

void BrowseFolder(const TOpenMenu& menu, const QString& folder) {
    const QString drive = DriveRootOf(menu.MenuDir);
    QString path = NamesMedium(folder) ? drive : CombinePath(drive, folder);
    if (!DirectoryExists(path))
        path = CombinePath(menu.MenuDir, folder);
    if (DirectoryExists(path))
        StartOrReport(menu, {.Verb = "explore", .FileName = path});
    else
        menu.ShowTranslatedError(Format(menu.TL.Value("BrowseDirNotExists"), ToNativePath(path)));
}

void PrintFile(const TOpenMenu& menu, const QString& fileName, const QString& note) {
    const QString path = ToNativePath(menu.MenuDir + fileName);
    if (!FileExists(path)) {
        ShowError(Format("Die Datei \"%s\" wurde nicht gefunden!", path));
    } else if (!ShellSucceeded(ShellStart({.Verb = "print", .FileName = path, .ShowCmd = swHide}))) {
        const QString text = Format(menu.TL.Value("NoPrintProg"), path, ExtractFileExt(path).mid(1));
        menu.ShowTranslatedError(note.isEmpty() ? text : text + CRLF + CRLF + note);
    }
}
