#include "publishing/release/ReleaseRun.h"

#include "foundation/files/Execute.h"
#include "foundation/settings/SettingsFiles.h"
#include "foundation/system/Languages.h"
#include "platform/Desktop.h"
#include "project/EditorContext.h"
#include "project/ProjectFiles.h"
#include "publishing/release/ProjectCheck.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/Progress.h"
#include "toolkit/ui/WaitCursor.h"

namespace {

constexpr int PlayerWaitMs = 10'000;

const QString NotStarted = "Der Vantrelo Lumid Reader konnte nicht ausgeführt werden!";
const QString CreateAgain = NotStarted + " Prüfen und erzeugen Sie das Projekt evtl. neu um den Fehler zu beheben.";

} // namespace

TReleaseRun::TReleaseRun(TEditorContext& context, TReleaseOptions options, TListener listener)
    : FContext(context), FProject(context.Project), FOptions(std::move(options)), FListener(std::move(listener)) {}

void TReleaseRun::Execute() {
    if (Save()) {
        try {
            CheckAndCreate();
        } catch (const std::exception& error) {
            FFindings.Error("Die Prüfung wurde wegen eines Fehlers abgebrochen: " + QString(error.what()));
        }
        const bool faultless = FFindings.CntError() == 0;
        FFindings.Add(FFindings.Summary("Prüfen und Erzeugen"));
        Report();
        if (FOptions.cbStartReader && (faultless || !FOptions.cbStartReaderNoError))
            TestRun();
        FFindings.Info(Format("Wenn keine Fehler gefunden wurden und Sie das Projekt erfolgreich im Vantrelo Lumid "
                              "Reader getestet haben, brennen Sie den Inhalt des Ordners \"%s\" auf Ihre CD oder "
                              "kopieren Sie ihn z.B. auf einen USB-Stick.",
                              FProject.Folder.ProjectRoot()));
    }
    Report();
}

bool TReleaseRun::Save() {
    TFileLoaderSaver& document = FContext.Documents.FileLSJix;
    if (document.Saved())
        return true;
    const TModalResult answer =
        FOptions.rgSave == TReleaseOptions::svAutomatic
            ? mrYes
            : MessageDlg("Projekt ist nicht gespeichert. Speichern?", mtConfirmation, {mrYes, mrNo, mrCancel});
    if (answer == mrYes)
        document.FileSave();
    if (answer == mrCancel)
        FFindings.Error("Abbruch durch den Benutzer.");
    else if (!document.Saved())
        FFindings.Error("Projekt kann nicht geprüft und erzeugt werden! Projekt ist nicht gespeichert. Bitte "
                        "abspeichern.");
    return document.Saved();
}

void TReleaseRun::CheckAndCreate() {
    const TWaitCursor hourglass;
    FFindings.Info(Format("Prüfe Projektdatei \"%s\".", ExpandFileName(FProject.FileName())));
    Report();
    const QString translationsDir = InstallLanguageFiles(FContext.Paths);
    const QString languageCode = FOptions.cbLngCode ? FOptions.eLngCode : GetLocaleString(liLanguageCode);
    const TFindings checked = CheckProject(FProject, translationsDir, languageCode);
    for (const TFinding& finding : checked.All())
        FFindings.Add(finding);

    CreatePlayerUnlessFaulty();
    CreateMediumFiles(FProject, translationsDir, FFindings);
    FProject.MustCheckProject = false;
    StoreMustCheckProject(FProject, FContext.IniName());
}

void TReleaseRun::CreatePlayerUnlessFaulty() {
    if (FFindings.CntError() > 0 && FOptions.cbStartReader && FOptions.cbStartReaderNoError) {
        FFindings.Error(Format("Der Vantrelo Lumid Reader wurde nicht erzeugt, da Fehler aufgetreten sind und die "
                               "Option \"%s\" markiert ist.",
                               NoErrorCaption));
        return;
    }
    FPlayer = CreatePlayer(FProject, ExtractFilePath(FContext.Paths.ProgramFile) + "Reader", FFindings);
    if (FPlayer == prCopyFailed) {
        Report();
        ShowError(PlayerCopyError);
    }
}

void TReleaseRun::TestRun() {
    // Without that step nobody has looked at the program name.
    if (!FPlayer || FPlayer == prNameRefused)
        return;
    const QString startDir = GetStartDir();
    if (startDir.isEmpty())
        return;
    // The copy may show up late on the virtual drive.
    const auto arrived = [&] { return FileExists(startDir + PlayerFileName(FProject.Options().eExeName)); };
    if (FPlayer == prCopyFailed || TProgressScope().WaitUntil(arrived, PlayerWaitMs))
        StartReader(startDir);
    else
        ShowError(CreateAgain);
}

/// Empty, after an error box, when the virtual drive is wanted and there is none.
QString TReleaseRun::GetStartDir() const {
    if (!FOptions.cbUseVirtDrive)
        return FProject.Folder.ProjectRoot();
    if (FProject.Folder.VirtualDriveRoot.isEmpty()) {
        ShowError(NotStarted +
                  Format(" Es wurde kein virtuelles Laufwerk gefunden! Erstellen Sie eins oder demarkieren Sie das "
                         "Kontrollkästchen \"%s\".\r\n\r\nDas virtuelle Laufwerk kann automatisch bei Programmstart "
                         "erstellt werden, wenn die Option \"Extras | Programm-Einstellungen | Optionen | Virtuelles "
                         "Laufwerk automatisch anlegen\" markiert ist.",
                         VirtDriveCaption));
    }
    return FProject.Folder.VirtualDriveRoot;
}

void TReleaseRun::StartReader(const QString& startDir) {
    const QString player = PlayerFileName(FProject.Options().eExeName);
    FFindings.Info(Format("Starte Vantrelo Lumid Reader (%s) aus \"%s\".", player, startDir));
    Report();
    if (FOptions.cbMinimizeAll)
        MinimizeAllWindows(true);

    QStringList arguments;
    if (FOptions.cbLngCode && !FOptions.eLngCode.isEmpty())
        arguments.append("LngID=" + FOptions.eLngCode);
    arguments.append("restore=" + QString::number(FProject.RestoreNumber()));
    arguments.append("fromeditor=" + ExtractFileName(FProject.FileName()));
    ExecuteFile({.FileName = startDir + player, .Arguments = arguments, .Directory = startDir},
                {.ErrorMsg = CreateAgain});
}

void TReleaseRun::Report() {
    FListener(FFindings.All().sliced(std::exchange(FReported, FFindings.All().size())));
}
