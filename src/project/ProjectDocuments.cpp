#include "project/ProjectDocuments.h"

#include "foundation/settings/IniLists.h"
#include "menu/model/ProjectReader.h"
#include "project/EditorContext.h"
#include "project/ProjectFiles.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

namespace {

constexpr char FavoritesSection[] = "MRU\\FileDlgs";
constexpr char ProjectDocumentSection[] = "FileLSJix";

bool CheckExists(const QString& fileName) {
    if (FileExists(fileName))
        return true;
    ShowError(
        Format("Die Datei \"%s\" wurde nicht gefunden!\r\nÜberprüfen Sie Pfad- und Dateinamensangabe.", fileName));
    return false;
}

void ShowOpenError(const QString& fileName, const QString& reason) {
    ShowError(Format("Die Datei \"%s\" konnte nicht geöffnet werden!\r\n%s", fileName, reason));
}

bool TryToSave(const QString& fileName, const std::function<void()>& save) {
    try {
        const TWaitCursor hourglass;
        save();
        return true;
    } catch (const Exception& error) {
        ShowError(Format("Die Datei \"%s\" konnte nicht gespeichert werden!\r\n%s", fileName, error.Message()));
        return false;
    }
}

void SetUp(TFileLoaderSaver& document, TFavOpenDialog& open, TFavSaveDialog& save, TRegMasterDlg& identity) {
    document.OpenDlg = &open;
    document.SaveDlg = &save;
    document.RegDlg = &identity;
    document.Init();
}

} // namespace

TProjectDocuments::TProjectDocuments(TEditorContext& context)
    : FileLSJix(this, "FileLSJix"), FileLSDes(this, "FileLSDes"), FContext(context), FProject(context.Project),
      FOpenDlgJix(this, "OpenDlgJix"), FOpenDlgDes(this, "OpenDlgDes"), FSaveDlgJix(this, "SaveDlgJix"),
      FSaveDlgDes(this, "SaveDlgDes") {
    // The dialogs' folders are stored under the name of their owner.
    setObjectName("MainDlg");
    SetUpProjectDocument();
    SetUpDesignDocument();
    for (TFavOpenDialog* dialog : Dialogs())
        connect(dialog, &TFavOpenDialog::OnClose, this, [this, dialog] { ShareFavorites(*dialog); });
    // A caption or property that is still being typed has not marked the project yet.
    for (const TFileLoaderSaver* document : {&FileLSJix, &FileLSDes})
        connect(document, &TFileLoaderSaver::OnBeforeGiveUp, &FProject, &TProject::OnBeforeSave);
    connect(&FProject.Folder, &TProjectFolder::OnRootChanged, this, &TProjectDocuments::ShowFoldersInDialogs);
}

void TProjectDocuments::SetUpProjectDocument() {
    FileLSJix.Extension = "jix";
    FileLSJix.OnFileNew = [this](const QString& fileName) {
        const TWaitCursor hourglass;
        NewProject(FProject, fileName, FContext.IniName(), FContext.ProgramOptions);
        return true;
    };
    FileLSJix.OnFileOpen = [this](const QString& fileName) { return OpenProjectFile(fileName); };
    FileLSJix.OnFileSave = [this](const QString& fileName, bool) {
        return TryToSave(fileName, [&] { SaveProject(FProject, fileName, FContext.IniName()); });
    };
    FileLSJix.OnFileClose = [this](const QString&) {
        FProject.Close();
        FileLSJix.SetSaved(true);
        FileLSDes.SetSaved(true);
        return true;
    };
    SetUp(FileLSJix, FOpenDlgJix, FSaveDlgJix, FContext.RegMaster);
    connect(&FProject, &TProject::OnNotSaved, this, [this] { FileLSJix.SetSaved(false); });
}

void TProjectDocuments::SetUpDesignDocument() {
    FileLSDes.Extension = "jxd";
    FileLSDes.FileDesc = "Designer";
    FileLSDes.OnFileNew = [this](const QString&) {
        {
            const TProject::TDontSetNotSaved quiet(FProject);
            FProject.Design.Reset();
        }
        FProject.SetNotSaved();
        return true;
    };
    FileLSDes.OnFileOpen = [this](const QString& fileName) { return OpenDesignFile(fileName); };
    FileLSDes.OnFileSave = [this](const QString& fileName, bool) {
        return TryToSave(fileName, [&] { SaveDesign(FProject, fileName); });
    };
    SetUp(FileLSDes, FOpenDlgDes, FSaveDlgDes, FContext.RegMaster);
    connect(&FProject, &TProject::OnNotSavedDes, this, [this] { FileLSDes.SetSaved(false); });
    connect(&FProject, &TProject::OnLoaded, this, [this] {
        FileLSDes.NoNameFileName();
        FileLSDes.SetSaved(true);
    });
}

bool TProjectDocuments::OpenProjectFile(const QString& fileName) {
    if (!CheckExists(fileName))
        return false;
    TOpenResult result;
    try {
        const TWaitCursor hourglass;
        result = OpenProject(FProject, fileName, FContext.IniName());
    } catch (const Exception& error) {
        const bool explains = dynamic_cast<const EInvalidPassword*>(&error) || dynamic_cast<const EFileTooNew*>(&error);
        ShowOpenError(fileName, explains ? error.Message()
                                         : "Die Datei ist keine gültige Vantrelo Lumid Datei, beschädigt oder mit "
                                           "einer neueren Version von Vantrelo Lumid erstellt.");
        return false;
    }
    if (!result.ConversionNotice.isEmpty()) {
        FileLSJix.ForceNotSaved();
        ShowInfo(result.ConversionNotice);
    }
    return true;
}

bool TProjectDocuments::OpenDesignFile(const QString& fileName) {
    if (!CheckExists(fileName))
        return false;
    try {
        const TWaitCursor hourglass;
        OpenDesign(FProject, fileName);
        return true;
    } catch (const Exception& error) {
        ShowOpenError(fileName, "Die Datei ist keine gültige Vantrelo Lumid Designer Datei, beschädigt oder wurde mit "
                                "einer alten Version erstellt. " +
                                    error.Message());
        return false;
    }
}

void TProjectDocuments::ShowFoldersInDialogs() {
    const QString& root = FProject.Folder.ProjectRoot();
    for (TFavOpenDialog* dialog : Dialogs()) {
        dialog->FirstFavFolders = {FContext.ExamplesDir()};
        dialog->FirstFavFoldersDisplay = {"Beispiele"};
        if (!root.isEmpty()) {
            dialog->FirstFavFolders.prepend(root);
            dialog->FirstFavFoldersDisplay.prepend("Projektpfad");
        }
    }
    if (!root.isEmpty())
        FOpenDlgJix.InitialDir = FOpenDlgDes.InitialDir = root;
}

void TProjectDocuments::ShareFavorites(const TFavOpenDialog& changed) {
    if (!changed.FFavoritesChanged)
        return;
    TQivIni ini(FContext.IniName());
    changed.SaveToIni(ini, FavoritesSection);
    const QStringList favorites = changed.Favorites();
    for (TFavOpenDialog* dialog : Dialogs())
        dialog->SetFavorites(favorites);
}

void TProjectDocuments::LoadFromIni(const TCustomIniFile& ini) {
    for (TFavOpenDialog* dialog : Dialogs())
        dialog->LoadFromIni(ini, FavoritesSection);
    ShowFoldersInDialogs();
    FileLSJix.LoadFromIni(ini, ProjectDocumentSection);
    for (TOpenDialog* dialog : {&FOpenDlgJix, &FOpenDlgDes}) {
        const QString stored = ReadIniDialogFolder(ini, *dialog);
        if (DirectoryExists(stored))
            dialog->InitialDir = stored;
        else if (FileExists(stored))
            dialog->FileName = stored;
    }
}

void TProjectDocuments::SaveToIni(TCustomIniFile& ini) const {
    FileLSJix.SaveToIni(ini, ProjectDocumentSection);
    WriteIniDialogFolder(ini, FOpenDlgJix);
    WriteIniDialogFolder(ini, FOpenDlgDes);
}
