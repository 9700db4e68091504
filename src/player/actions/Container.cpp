#include "player/actions/Container.h"

#include "foundation/files/FileState.h"
#include "foundation/widgets/ProgressDlg.h"
#include "menu/model/PassDlg.h"
#include "player/OpenMenu.h"
#include "toolkit/Rounding.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/zip/Unzip.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

void ReportFailure(const TOpenMenu& menu, const QString& fileName, const QString& reason) {
    menu.ShowTranslatedError(Format(menu.TL.Value("QYVExtractError"), fileName) + CRLF + CRLF + reason);
}

/// One extraction with its progress window, which steps aside for every question.
class TContainerExtraction {
public:
    TContainerExtraction(TOpenMenu& menu, QWidget& window, const QString& container)
        : FMenu(menu), FWindow(window), FContainer(container) {
        FProgress.Title = FProgress.Caption = "Entschlüsseln. Bitte warten...";
        FProgress.AviRessource = "decrypt";
        FProgress.MainCaption(ExtractFileName(container));
        FProgress.MainMax(100);
    }

    TUnzipResult Run(const QString& destination) {
        TZipReader archive(FContainer, FMenu.ContainerPassword);
        FProgress.Show(&FWindow);
        return Unzip(archive, destination,
                     {.OnProgress = [this](const TZipProgress& progress) { return ShowProgress(progress); },
                      .OnPassword = [this](const TZipMember&) { return AskPassword(); },
                      .OnDiskFull = [this](const QString& path) { return AskToGiveUp(path); },
                      .OnFailure = [this](const TZipMember& member, const QString& why) { Report(member, why); }});
    }

private:
    auto HideProgress() {
        FProgress.HideTempBegin();
        return qScopeGuard([this] { FProgress.HideTempEnd(); });
    }

    bool ShowProgress(const TZipProgress& progress) {
        FProgress.MainPosition(Round(progress.OverallPercent()));
        return !FProgress.Cancel;
    }

    std::optional<QString> AskPassword() {
        const auto hidden = HideProgress();
        TPassDlg prompt{.Info = Format(FMenu.TL.Value("QYVPwNotValid"), ExtractFileName(FContainer)),
                        .ShowIfEmpty = true,
                        .Check = false};
        return prompt.Execute(&FWindow) ? std::optional(prompt.PasswordTyped) : std::nullopt;
    }

    bool AskToGiveUp(const QString& path) {
        const auto hidden = HideProgress();
        return FMenu.AskTranslated(Format(FMenu.TL.Value("QYVDiskFull"), path), mtError);
    }

    void Report(const TZipMember& member, const QString& reason) {
        const auto hidden = HideProgress();
        ReportFailure(FMenu, member.Name, reason);
    }

    TOpenMenu& FMenu;
    QWidget& FWindow;
    const QString FContainer;
    TProgressDlg FProgress;
};

} // namespace

bool ExtractContainer(TOpenMenu& menu, QWidget& window, const QString& container, const QString& wantedFile) {
    try {
        const QString folder = menu.DecryptDir.Create();
        if (IsFileLocked(folder + wantedFile))
            return true;
        const TUnzipResult result = TContainerExtraction(menu, window, container).Run(folder);
        const auto isWanted = [&](const QString& name) { return SameFileName(name, wantedFile); };
        return !result.Cancelled && std::ranges::none_of(result.FailedNames, isWanted);
    } catch (const Exception& error) {
        ReportFailure(menu, container, error.Message());
        return false;
    }
}
