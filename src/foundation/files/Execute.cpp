#include "foundation/files/Execute.h"

#include "foundation/files/PathText.h"
#include "foundation/tables/StringStrList.h"
#include "platform/Address.h"
#include "platform/Desktop.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/Progress.h"

#include <QApplication>

#include <map>
#include <memory>

namespace {

constexpr char UnknownErrorText[] = "Fehler %d: Datei konnte nicht ausgeführt werden.";

const std::map<int, const char*>& ErrorTexts() {
    static const std::map<int, const char*> texts = {
        {0, "Zu wenig Speicher."},
        {2, "Die Datei wurde nicht gefunden."},
        {3, "Das Verzeichnis wurde nicht gefunden."},
        {5, "Der Zugriff auf die Datei wurde vom Betriebssystem verweigert."},
        {6, "Bibliothek forderte separate Datensegmente für jede Task an."},
        {8, "Zuwenig Speicher, um den Vorgang auszuführen."},
        {10, "Falsche Windows-Version."},
        {11, "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei."},
        {12, "Anwendung für ein anderes Betriebssystem."},
        {13, "Anwendung für MS-DOS 4.0."},
        {14, "Typ der ausführbaren Datei unbekannt."},
        {15, "Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden."},
        {16, "Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten, die nicht als nur "
             "lesbar  gekennzeichnet waren, zu laden."},
        {19, "Versuch, eine komprimierte ausführbare Datei zu laden. Die Datei muß dekomprimiert werden, bevor sie "
             "geladen werden kann."},
        {20, "Ungültige dynamische Linkbibliothek (DLL). Eine der DLLs, die benötigt wurde, um die Anwendung "
             "auszuführen, war beschädigt."},
        {21, "Anwendung benötigt Windows-32-Bit-Erweiterungen."},
        {27, "Die Datei-Verknüpfung ist unvollständig oder ungültig."},
        {28, "Die DDE-Transaktion konnte durch ein Timeout nicht fertiggestellt werden."},
        {29, "Die DDE-Transaktion ist fehlgeschlagen."},
        {30, "Die DDE-Transaktion nicht fertiggestellt werden, da andere DDE-Transaktionen verarbeitet wurden."},
        {31, "Es wurde kein Programm gefunden, das Dateien des Typs \"%s\" ausführen kann."},
        {32, "Die angegebene DLL wurde nicht gefunden."},
    };
    return texts;
}

/// What a missing association names: the extension of a file, the scheme of an address such as "mailto:".
QString TypeOf(const QString& fileName) {
    const QString address = AddressOf(fileName);
    return address.isEmpty() ? ExtractFileExt(fileName) : address.first(address.indexOf(u':') + 1);
}

QString ReasonFor(int code, const QString& fileName, const TStringStrList* messages) {
    const auto translated = [messages](const QString& key, const QString& german) {
        return messages ? messages->GetValueDef(key, german) : german;
    };
    const auto known = ErrorTexts().find(code);
    if (known == ErrorTexts().end())
        return Format(translated("SE_ERR_DEF", UnknownErrorText), code);
    const QString text = translated("SE_ERR_" + QString::number(code), known->second);
    return code == seNoAssociation ? Format(text, TypeOf(fileName)) : text;
}

int RunToEnd(const TShellRequest& request) {
    TShellProcess process;
    const int code = process.Start(request);
    if (!ShellSucceeded(code))
        return code;
    TProgressScope().WaitUntil([&] { return !process.IsRunning(); });
    return process.ExitCode() == 0 ? seStarted : ExitFailureCode;
}

int Run(const TShellRequest& request, bool wait, const TLateFailure& lateFailure = {}) {
    return wait ? RunToEnd(request) : ShellStart(request, lateFailure);
}

void ShowStartError(int code, const QString& fileName, const QString& errorMsg, const TStringStrList* messages) {
    const QString text = ShellExecuteErrorText(code, fileName, messages);
    ShowError(errorMsg.isEmpty() ? text : text + CRLF + errorMsg);
}

/// Shows the failure as ExecuteFileEx shows one at the start, with the texts as they are now.
TLateFailure ShownLateFailure(const QString& fileName, const TExecuteOptions& options) {
    const auto messages = options.Messages ? std::make_shared<const TStringStrList>(*options.Messages) : nullptr;
    return {.Report = [fileName, errorMsg = options.ErrorMsg, messages](int code) {
        ShowStartError(code, fileName, errorMsg, messages.get());
    }};
}

} // namespace

bool ShellExecuteWait(const TShellRequest& request, bool wait) {
    return ShellSucceeded(Run(request, wait));
}

TStringStrList GermanShellErrorTexts() {
    TStringStrList texts;
    for (const auto& [code, text] : ErrorTexts())
        texts.Add("SE_ERR_" + QString::number(code), text);
    texts.Add("SE_ERR_DEF", UnknownErrorText);
    return texts;
}

QString ShellExecuteErrorText(int code, const QString& fileName, const TStringStrList* messages) {
    if (ShellSucceeded(code) || code == ExitFailureCode)
        return {};
    const QString reason = ReasonFor(code, fileName, messages);
    return reason.isEmpty() ? reason : reason + CRLF + fileName;
}

int ExecuteFileEx(const TShellRequest& request, const TExecuteOptions& options, bool reportError) {
    TShellRequest target = request;
    if (ExtractFilePath(request.FileName).isEmpty())
        target.FileName = CombinePath(request.Directory, request.FileName);

    const TLateFailure lateFailure =
        options.LateFailure.Report || !reportError ? options.LateFailure : ShownLateFailure(request.FileName, options);
    const int code = Run(target, options.Wait, lateFailure);
    if (code == ExitFailureCode) {
        if (!options.ErrorMsg.isEmpty())
            ShowError(options.ErrorMsg);
    } else if (!ShellSucceeded(code) && reportError) {
        ShowStartError(code, request.FileName, options.ErrorMsg, options.Messages);
    }
    return code;
}

bool ExecuteFile(const TShellRequest& request, const TExecuteOptions& options) {
    return ShellSucceeded(ExecuteFileEx(request, options, true));
}

bool ExploreFolder(const QString& folder) {
    return ExecuteFile({.Verb = "explore", .FileName = folder});
}

bool OpenDocument(const QString& fileName, const QString& errorMsg) {
    return ExecuteFile({.FileName = fileName}, {.ErrorMsg = errorMsg});
}

bool ExecuteInOwnFolder(const QString& fileName, const QString& params, const TExecuteOptions& options) {
    return ExecuteFile({.FileName = fileName, .Params = params, .Directory = ExtractFilePath(fileName)}, options);
}

bool ExecuteInFolder(const QString& folder, const QString& fileName, const QString& params,
                     const TExecuteOptions& options) {
    return ExecuteFile({.FileName = CombinePath(folder, fileName), .Params = params, .Directory = folder}, options);
}

void RestoreApplication(QWidget& mainWindow) {
    ActivateWindow(mainWindow);
    if (QWidget* dialog = QApplication::activeModalWidget())
        ActivateWindow(*dialog);
}
