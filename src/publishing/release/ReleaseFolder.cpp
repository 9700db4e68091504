#include "publishing/release/ReleaseFolder.h"

#include "foundation/files/EntryChecks.h"
#include "foundation/files/ExeIcon.h"
#include "foundation/files/FileOperations.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/QivIni.h"
#include "project/Languages.h"
#include "project/Project.h"
#include "publishing/findings/Findings.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"

namespace {

const QString ShippedPlayer = "Spinlaunch";
const QString WindowsExt = ".exe";
const QString DataFolder = "JixData";
const QString LanguageMask = "*.tra";
const TFileOperationOptions Quietly{.Silent = true, .NoConfirmation = true, .NoErrorUI = true};

/// The shipped name keeps its spelling.
QString PlayerBaseName(const QString& exeName) {
    return SameText(exeName, ShippedPlayer) ? ShippedPlayer : exeName;
}

/// The options dialog checks the name, but a project file or an import can bring any.
bool CheckProgramName(const TProject& project, const QString& readerFolder, TFindings& findings) {
    const QString& name = project.Options().eExeName;
    const QString caption = "Allgemein | EXE-Name vom Vantrelo Lumid Reader";
    TCheckResult result = CheckFileNameText(name, caption);
    if (result && name.endsWith(u'.')) {
        result = {false, Format("Der Dateiname unter \"%s\" darf nicht mit einem Punkt enden. Löschen Sie den Punkt am "
                                "Ende.",
                                caption)};
    }
    // The Linux player has no extension, so it could take the place of a file that the medium needs.
    if (result && (SameText(name, ExtractFileName(project.FileName())) ||
                   (PlayerBaseName(name) != ShippedPlayer && FileExists(CombinePath(readerFolder, name))))) {
        result = {false, Format("Der Dateiname unter \"%s\" gehört bereits einer anderen Datei. Wählen Sie einen "
                                "anderen Namen.",
                                caption)};
    }
    if (!result)
        findings.Error(result.ErrorMsg, {jteProjectProp, "eExeName", {}});
    return result.Valid;
}

/// The shipped language files stay behind: a medium gets the author's own, or keeps those that it has.
bool CopyShippedData(const QFileInfo& folder, const QString& target) {
    QStringList files;
    for (const QFileInfo& entry : ListDirectory(folder)) {
        if (!MatchesMask(entry.fileName(), LanguageMask))
            files.append(entry.filePath());
    }
    return ForceDirectories(target) && ShellCopy(files, target, Quietly);
}

bool CopyReader(const QString& readerFolder, const QString& root, const QString& playerName) {
    QFileInfoList players;
    bool copied = true;
    for (const QFileInfo& entry : ListDirectory(readerFolder)) {
        const QString name = entry.fileName();
        if (SameText(name, ShippedPlayer) || SameText(name, QString(ShippedPlayer + WindowsExt)))
            players.append(entry);
        else if (SameText(name, DataFolder))
            copied &= CopyShippedData(entry, root + DataFolder);
        else
            copied &= ShellCopy({entry.filePath()}, root, Quietly);
    }
    // Straight to the new name: an earlier player gives way only to a whole copy, and a folder never does.
    for (const QFileInfo& player : players)
        copied &= ShellCopyAs(player.filePath(), root + playerName + ExtractFileExt(player.fileName()), Quietly);
    return copied && !players.isEmpty();
}

/// The Linux player has no icon in its file; it shows the project's when it runs.
void ChangeIcon(const QString& windowsPlayer, const QString& iconFile, TFindings& findings) {
    findings.Info("Ändere Icon.");
    try {
        if (FileExists(windowsPlayer))
            ReplaceExeIcon(windowsPlayer, iconFile);
    } catch (const Exception& error) {
        findings.Error("Icon konnte nicht geändert werden: " + error.Message());
    }
}

/// Whatever `edit` leaves alone stays in the file.
void UpdateIni(const QString& fileName, TQivIniFormat format, const std::function<void(TQivIni&)>& edit,
               TFindings& findings) {
    std::optional<QString> failure;
    try {
        TQivIni ini(fileName, format);
        ini.SaveAtFree = false;
        edit(ini);
        failure = ini.TryUpdateFile();
    } catch (const Exception& error) {
        failure = error.Message();
    }
    if (failure)
        findings.Error(*failure);
}

void DeleteUnneeded(const QString& fileName, TFindings& findings) {
    if (FileExists(fileName) && !RemoveFile(fileName))
        findings.Error(Format("Die Datei \"%s\" konnte nicht gelöscht werden.", fileName));
}

void WriteAutorunSection(TCustomIniFile& ini, const TProjectOptions& options) {
    constexpr char Section[] = "Autorun";
    ini.EraseSection(Section);
    if (!options.eAutoRunIco.isEmpty())
        ini.WriteString(Section, "icon", options.eAutoRunIco);
    if (options.rbAutoRun != arOff)
        ini.WriteString(Section, "open", options.eExeName + WindowsExt);
    for (const QStringList& row : options.lvAutorunCmd)
        ini.WriteString(Section, "shell\\" + row.value(0) + "\\command", row.value(1));
}

void WriteAutorunInf(const TProjectOptions& options, const QString& root, TFindings& findings) {
    findings.Info("Erzeuge Autorun.inf + Config.ini");
    const QString autorun = root + "Autorun.inf";
    if (!options.eAutoRunIco.isEmpty() || options.rbAutoRun != arOff || !options.lvAutorunCmd.isEmpty())
        UpdateIni(
            autorun, sifANSI, [&](TQivIni& ini) { WriteAutorunSection(ini, options); }, findings);
    else
        DeleteUnneeded(autorun, findings);

    if (const QString program = options.eExeName + WindowsExt;
        options.rbAutoRun != arOff && !FileExists(root + program)) {
        findings.Warning(Format("Autorun.inf nennt das Programm \"%s\", das im Projektordner fehlt. Unter Windows "
                                "startet das Menü so nicht.",
                                program));
    }

    const QString config = CombinePath(root + DataFolder, "Config.ini");
    const auto writeStartFile = [&](TQivIni& ini) { ini.WriteString("Options", "StartFile", options.eAutoRunJixFile); };
    if (options.rbAutoRun == arJixFile)
        UpdateIni(config, sifANSI, writeStartFile, findings);
    else
        DeleteUnneeded(config, findings);
}

void WriteLanguageFiles(const TStringStrList& links, const QString& translationsDir, const QString& dataDir,
                        TFindings& findings) {
    findings.Info("Erzeuge Sprachdateien.");
    const auto writeMapping = [&](TQivIni& ini) { WriteLanguageMapping(ini, links); };
    UpdateIni(CombinePath(dataDir, "Language.ini"), sifUnicode, writeMapping, findings);

    QStringList files;
    for (const QFileInfo& entry : ListDirectory(translationsDir, LanguageMask))
        files.append(entry.filePath());
    if (!ShellCopy(files, dataDir, Quietly))
        findings.Error("Die Sprachdateien konnten nicht kopiert werden.");
}

} // namespace

QString PlayerFileName(const QString& exeName) {
    return HostPathStyle() == pathWindows ? exeName + WindowsExt : exeName;
}

TPlayerResult CreatePlayer(const TProject& project, const QString& readerFolder, TFindings& findings) {
    if (!CheckProgramName(project, readerFolder, findings))
        return prNameRefused;
    const QString& root = project.Folder.ProjectRoot();
    const QString name = PlayerBaseName(project.Options().eExeName);

    findings.Info("Erzeuge Vantrelo Lumid Reader.");
    const bool copied = CopyReader(readerFolder, root, name);
    if (!copied)
        findings.Error(PlayerCopyError);
    if (const QString icon = root + project.Options().eIcon; FileExists(icon))
        ChangeIcon(root + name + WindowsExt, icon, findings);
    return copied ? prCreated : prCopyFailed;
}

void CreateMediumFiles(const TProject& project, const QString& translationsDir, TFindings& findings) {
    const QString& root = project.Folder.ProjectRoot();
    // A failure shows when something is written into it.
    ForceDirectories(root + DataFolder);
    if (!project.Options().cbAutoRunSettingsFromMain)
        WriteAutorunInf(project.Options(), root, findings);
    if (!project.ProjectSettings.ReadBool(DontLangLinkKey, false))
        WriteLanguageFiles(project.LngFiles, translationsDir, root + DataFolder, findings);
}
