#include "project/ProjectFiles.h"

#include "foundation/files/Saving.h"
#include "foundation/settings/QivIni.h"
#include "foundation/text/Identifiers.h"
#include "foundation/text/Params.h"
#include "menu/model/PassDlg.h"
#include "menu/model/ProjectReader.h"
#include "menu/model/ProjectWriter.h"
#include "menu/objects/JixPanel.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "project/Defaults.h"
#include "project/Languages.h"
#include "project/OlderProjects.h"
#include "toolkit/io/Files.h"

#include <QScopeGuard>

namespace {

constexpr char CheckProjectSection[] = "CheckProject";

void RefuseNewerVersion(int version) {
    if (version > ProjectFileVersion)
        throw EFileTooNew(
            "Die Datei wurde wahrscheinlich mit einer neueren Version von Vantrelo Lumid erstellt. Dateiversion " +
            QString::number(version));
}

TProjectLoadOptions ReadingInto(TJixPanel& window) {
    return {.ComponentOwner = &window, .ComponentParent = &window, .ComponentHooks = TDesign::ReadHooks(window)};
}

void CheckEditPassword(const TProject& project) {
    TPassDlg prompt{.Caption = "Passwortabfrage",
                    .Info = "Diese Datei kann nur mit einem Passwort bearbeitet werden.",
                    .Password = project.Password(pwEdit)};
    if (!prompt.Password.isEmpty() && prompt.Password != GetParamValue("Pass") && !prompt.Execute())
        throw EInvalidPassword("Das Bearbeiten-Passwort ist ungültig.");
}

void AddMissingDefaults(TProject& project) {
    if (project.LngFiles.Count() == 0)
        AddDefLngFiles(project.LngFiles, true);
    if (project.TreeIcons.Count() == 0)
        project.TreeIcons = DefaultTreeIcons();
    if (project.Fields.Count() > 0)
        return;
    AddDefaultFields(project.Fields);
    for (TContentNode* node : project.Tree.Nodes())
        node->Data.FieldsData.resize(project.Fields.Count());
}

void ReadArchive(TProject& project, const QString& fileName) {
    auto window = TDesign::NewWindow();
    TProjectLoadOptions options = ReadingInto(*window);
    options.Tree = &project.Tree;
    const TProjectLoadResult result = LoadProjectFile(fileName, project, options);
    RefuseNewerVersion(result.Version);
    if (!result.Recognised || result.DesVersion != DesignFileVersion)
        throw EReadError("Die Datei enthält kein Projekt.");

    // A password that does not decrypt fails the open here, rather than pass for none later.
    for (const TPasswordKind kind : PasswordKinds)
        project.Password(kind);
    CheckEditPassword(project);

    project.OpenPassword = result.Password;
    project.DefaultImages = result.DefaultImages;
    AddMissingDefaults(project);
    project.SetFileName(fileName);
    project.Design.Replace(std::move(window), TDesignOptions::Read(project.DesignSettings));
}

QByteArray PrepareDesignForSaving(TProject& project) {
    emit project.OnBeforeSave();
    project.Design.Options.Write(project.DesignSettings);
    return project.Design.PageObjects();
}

/// The new content is on the disk before it takes the name, so no crash or power cut leaves a broken file.
void WriteAtomically(const QString& fileName, const std::function<void(const QString& tempName)>& write) {
    const QString target = ResolvePath(fileName);
    const QString temp = FreeFileName(target, "new.tmp");
    auto removeLeftover = qScopeGuard([&] { RemoveFile(temp); });
    WriteFileBytes(temp, {}); // Unlike a failure of the archive, this one names the file.
    write(temp);
    if (const auto failure = FlushAndReplace(temp, target))
        throw EInOutError(*failure);
    removeLeftover.dismiss();
}

} // namespace

void NewProject(TProject& project, const QString& fileName, const QString& settingsFile,
                const TProgramOptions& options) {
    const TProject::TDontSetNotSaved quiet(project);
    project.Close();
    project.SetFileName(fileName);
    project.ProjectID = NewGUIDString(false);
    project.MustCheckProject = true;
    project.LngFiles = DefaultLngFiles(settingsFile);
    AddMissingDefaults(project);

    TProjectOptions defaults = TProjectOptions::ForEditor(project.ProjectSettings);
    defaults.eCDInfo1 = options.eCDInfo1;
    defaults.eCDInfo2 = options.eCDInfo2;
    defaults.Write(project.ProjectSettings);
    for (const TPasswordKind kind : PasswordKinds)
        project.SetPassword(kind, {});

    TNodeData& entry = AddContentNode(project.Tree, project.Schema(), {})->Data;
    entry.FieldsData[project.Fields.IndexOfName(TitleFieldName)] = entry.Caption;
    project.Design.Reset();
    project.EndLoad(defaults);
}

TOpenResult OpenProject(TProject& project, const QString& fileName, const QString& settingsFile) {
    const TProject::TDontSetNotSaved quiet(project);
    project.Close();
    auto closeAgain = qScopeGuard([&] { project.Close(); });

    TOpenResult result;
    if (const std::optional<int> version = OlderProjectVersion(fileName)) {
        RefuseNewerVersion(*version);
        result.ConversionNotice = ReadOlderProject(project, fileName);
        project.LngFiles = DefaultLngFiles(settingsFile);
        project.MustCheckProject = true;
    } else {
        ReadArchive(project, fileName);
        project.MustCheckProject = TQivIni(settingsFile).ReadBool(CheckProjectSection, project.ProjectID, false);
    }
    project.EndLoad(TProjectOptions::ForEditor(project.ProjectSettings));
    closeAgain.dismiss();
    return result;
}

void SaveProject(TProject& project, const QString& fileName, const QString& settingsFile) {
    const QByteArray pageObjects = PrepareDesignForSaving(project);
    project.ProjectSettings.WriteInteger(DefNodeImgIdxCatKey, project.DefaultImages.Category);
    project.ProjectSettings.WriteInteger(DefNodeImgIdxEntryKey, project.DefaultImages.Entry);
    WriteAtomically(fileName, [&](const QString& temp) {
        SaveProjectFile(temp, project, project.Tree, pageObjects, project.OpenPassword);
    });
    project.SetFileName(fileName);
    StoreMustCheckProject(project, settingsFile);
}

void OpenDesign(TProject& project, const QString& fileName) {
    auto window = TDesign::NewWindow();
    TProjectLoadOptions options = ReadingInto(*window);
    options.DesignOnly = true;
    TMenuProject design;
    if (LoadProjectFile(fileName, design, options).DesVersion != DesignFileVersion)
        throw EReadError(QString());
    {
        const TProject::TDontSetNotSaved quiet(project);
        project.Design.Replace(std::move(window), TDesignOptions::Read(design.DesignSettings));
    }
    project.DesignSettings.Assign(design.DesignSettings);
    project.SetNotSaved();
}

void SaveDesign(TProject& project, const QString& fileName) {
    const QByteArray pageObjects = PrepareDesignForSaving(project);
    WriteAtomically(fileName, [&](const QString& temp) { SaveDesignFile(temp, project.DesignSettings, pageObjects); });
}

void StoreMustCheckProject(const TProject& project, const QString& settingsFile) {
    TQivIni(settingsFile).WriteBool(CheckProjectSection, project.ProjectID, project.MustCheckProject);
}
