#include "publishing/containers/ContainerProgress.h"

#include "menu/model/PassDlg.h"
#include "toolkit/Rounding.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QScopeGuard>

auto TContainerProgress::StepAside() {
    FProgress.HideTempBegin();
    return qScopeGuard([this] { FProgress.HideTempEnd(); });
}

TContainerProgress::TContainerProgress(QWidget& window, TDirection direction, qsizetype fileCount) : FWindow(window) {
    FProgress.Caption = direction == Encrypting ? "Verschlüsseln" : "Entschlüsseln";
    FProgress.AviRessource = direction == Encrypting ? "encrypt" : "decrypt";
    FProgress.ShowSubProgress = true;
    FProgress.MainCaption("Gesamtfortschritt");
    FProgress.InitBars(fileCount, 100);
    FProgress.Show(&window);
}

void TContainerProgress::Finish() {
    FProgress.Close();
    if (FProgress.Cancel)
        ShowError("Der Vorgang wurde abgebrochen.");
}

void TContainerProgress::BeginFile(qsizetype index, const QString& path) {
    FProgress.MainPosition(index);
    FProgress.SubCaption(path);
}

bool TContainerProgress::Progress(double percent) {
    FProgress.SubPosition(Round(percent));
    return !FProgress.Cancel;
}

bool TContainerProgress::ConfirmOverwrite(const QString& path) {
    // The window would flicker for every file that needs no question.
    if (FOverwrite != aaNone)
        return FOverwrite == aaYesToAll;
    const auto hidden = StepAside();
    return ConfirmWithAll(Format("Die Datei \"%s\" existiert bereits.\r\n\r\nÜberschreiben?", path), mtConfirmation,
                          FOverwrite);
}

std::optional<QString> TContainerProgress::AskPassword(const QString& container) {
    const auto hidden = StepAside();
    TPassDlg prompt{.Caption = FWindow.windowTitle(),
                    .Info = Format("Bitte geben Sie ein gültiges Passwort für die Datei \"%s\" an. Mit \"Abbrechen\" "
                                   "wird diese Datei übersprungen.",
                                   container),
                    .ShowIfEmpty = true,
                    .Check = false};
    return prompt.Execute(&FWindow) ? std::optional(prompt.PasswordTyped) : std::nullopt;
}

bool TContainerProgress::DiskFull(const QString& path) {
    const auto hidden = StepAside();
    return Confirm(
        Format("Der Zieldatentäger \"%s\" besitzt nicht ausreichend Speicherplatz. Vorgang abbrechen?", path), mtError);
}

void TContainerProgress::Failure(const QString& fileName, const QString& reason) {
    const auto hidden = StepAside();
    ShowError(Format("Fehler beim Verarbeiten der Datei \"%s\".\r\n\r\n%s", fileName, reason));
}
