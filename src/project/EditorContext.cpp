#include "project/EditorContext.h"

#include "foundation/files/PathText.h"
#include "project/ShippedMaterial.h"
#include "toolkit/BuildSettings.h"

TEditorIdentity::TEditorIdentity() {
    VendorID = ProductPrefix = "Vantrelo";
    ProductName = "Lumid";
    ProgID = "JIX";
    Version = BuildSettings::Version;
    CopyrightYearAuto = true;
    Loaded();
}

TEditorContext::TEditorContext() {
    Paths.SubDirDocSettings = RegMaster.SubDirDocSettings();
    Paths.LoadFromReg(RegMaster.GetRegMainKey(), RegMaster.IsPortableVer);
    ProgramOptions = TProgramOptions::Read(TQivIni(IniName()));
    SetUpDialogs();
}

std::optional<QString> TEditorContext::ChooseProjectFile(const QString& filter, const QString& current) {
    OpenDlg.SetUserFilter(filter);
    return Choose(OpenDlg, current);
}

std::optional<QString> TEditorContext::ChooseProjectPicture(const QString& current) {
    return Choose(OpenPicDlg, current);
}

void TEditorContext::OfferProjectFolder(TQivOpenDlg& dialog) const {
    const QString& root = Project.Folder.ProjectRoot();
    dialog.UserDirInit = root;
    dialog.ClearFavorites();
    if (!root.isEmpty())
        dialog.AddFavReadOnly("Projektpfad", root);
}

void TEditorContext::SetUpDialogs() {
    SetUpOpenDlg(OpenDlg, "MainDlg.OpenDlg");
    SetUpOpenDlg(OpenPicDlg, "MainDlg.OpenPicDlg");
    OpenPicDlg.ShowThumbnailsInit = OpenPicDlg.ShowPreviewInit = true;
    SetFilterOpenPicDlg(OpenPicDlg, true);
    ColorDlg.IniName = ViewImgDlg.IniName = IniName();
    ColorDlg.IniFormat = ViewImgDlg.IniFormat = Paths.IniFormat;
}

void TEditorContext::SetUpOpenDlg(TQivOpenDlg& dialog, const QString& section) {
    dialog.IniName = IniName();
    dialog.IniFormat = Paths.IniFormat;
    dialog.SetRegSection(section);
    dialog.ActivePageInit = sopUser;
    dialog.FavCommon = dialog.SaveShippedDir = true;
    dialog.OnSetUserFilter = OfferMaterialForUserFilter;
    dialog.OnFileChosen = [this](QWidget* form, QString& fileName) {
        return !AllowCopyFileToProjectRoot || Project.Folder.CopyFileToProjectRoot(form, fileName);
    };
    QObject::connect(&Project.Folder, &TProjectFolder::OnRootChanged, &Project,
                     [this, &dialog] { OfferProjectFolder(dialog); });
}

std::optional<QString> TEditorContext::Choose(TQivOpenDlg& dialog, const QString& current) const {
    if (!current.isEmpty())
        dialog.AddFavLastUsedFile(CombinePath(Project.Folder.ProjectRoot(), current));
    if (!dialog.Execute())
        return std::nullopt;
    return Project.Folder.GetRelativPath(dialog.FileName);
}

QString TEditorContext::ExamplesDir() const {
    return CombinePath(Paths.GetShellPath("%COMMON_DOCUMENTS%"), RegMaster.AppAndVer() + " Beispiele");
}
