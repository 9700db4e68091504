#include "foundation/document/FileLoaderSaver.h"

#include "foundation/files/FileOperations.h"
#include "foundation/files/FileState.h"
#include "foundation/files/Locations.h"
#include "foundation/settings/CustomIniFile.h"
#include "foundation/text/Params.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

const QString NoName = "unbenannt";

QString RecentFilesSection(const QString& section) {
    return "MRU\\OpenedFiles" + section;
}

} // namespace

TFileLoaderSaver::TFileLoaderSaver(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
    connect(&FRecentFiles, &TRecentFiles::OnChosen, this, &TFileLoaderSaver::FileOpen);
    connect(&FRecentFiles, &TRecentFiles::OnClearConfirmed, this, &TFileLoaderSaver::ClearFileNames);
}

void TFileLoaderSaver::FileNew() {
    if (!CheckReady())
        return;
    const QScopedValueRollback isNew(FFileIsNew, true);
    TNewFileRequest request{NoName};
    if (!MayGiveUpDocument() || (OnGetNewFileName && !OnGetNewFileName(request)))
        return;

    CloseFile();
    if (request.TemplateFile.isEmpty())
        NewEmpty(request);
    else
        NewFromTemplate(request);
    emit OnSavedChanged();
    emit OnAfterFileNew();
}

void TFileLoaderSaver::NewEmpty(const TNewFileRequest& request) {
    if ((request.SaveNewFile && !CheckWritable(request.NewFileName)) || !OnFileNew(request.NewFileName))
        return;
    FFileName = request.NewFileName;
    if (request.SaveNewFile)
        SaveNew();
    ChangeFileName(NewFileSaveTemp ? NoName : request.NewFileName);
    emit OnOpenChanged(true);
    emit OnOpenOrNew(true);
}

void TFileLoaderSaver::NewFromTemplate(const TNewFileRequest& request) {
    if (!FileExists(request.TemplateFile)) {
        ShowError("Neue " + FileKind() + " konnte nicht erstellt werden! Die Vorlage \"" + request.TemplateFile +
                  "\" wurde nicht gefunden. Bitte wählen Sie eine andere Vorlage.");
        return;
    }
    if (!ShellCopyAs(request.TemplateFile, request.NewFileName,
                     {.Silent = true, .NoConfirmation = true, .NoErrorUI = true})) {
        ShowError("Neue Datei konnte nicht erstellt werden! Vorlage konnte nicht verwendet werden.");
        return;
    }
    MakeFileWritable(request.NewFileName);

    FFileName = request.NewFileName;
    if (!FileOpen(request.NewFileName))
        return;
    if (request.SaveNewFile)
        SaveNew();
    if (NewFileSaveTemp)
        NoNameFileName();
}

void TFileLoaderSaver::SaveNew() {
    if (!OnFileSave(FileName(), false))
        ForceNotSaved();
}

bool TFileLoaderSaver::FileOpen(QString fileToOpen) {
    if (!CheckReady() || !MayGiveUpDocument())
        return false;
    CloseFile();
    fileToOpen = GetDiskPathName(fileToOpen);
    if (FileExists(fileToOpen))
        return OpenClosed(fileToOpen);
    ShowError(Format("Die Datei \"%s\" konnte nicht geöffnet werden. Die Datei existiert nicht.", fileToOpen));
    return false;
}

void TFileLoaderSaver::FileOpenDlg() {
    if (!CheckReady() || !MayGiveUpDocument() || !OpenDlg->Execute())
        return;
    const QString chosen = OpenDlg->FileName;
    CloseFile();
    OpenClosed(chosen);
}

bool TFileLoaderSaver::OpenClosed(const QString& fileName) {
    {
        BeginDontSetNotSaved();
        const auto allowAgain = qScopeGuard([this] { EndDontSetNotSaved(); });
        if (!OnFileOpen(fileName))
            return false;
    }
    ChangeFileName(fileName);
    emit OnOpenChanged(true);
    emit OnOpenOrNew(false);
    emit OnSavedChanged();
    return true;
}

void TFileLoaderSaver::FileOpenAtStart() {
    FSaved = true;
    if (FileExists(ParamStr(1)))
        FileOpen(ExpandFileName(ParamStr(1)));
    else if (!ReOpenLastEnabled || !ReOpenLast())
        FileClose();
}

bool TFileLoaderSaver::ReOpenLast() {
    return FFileWasOpenAtAppExit && FileExists(FileNames().value(0)) && FileOpen(FileNames().first());
}

bool TFileLoaderSaver::FileSave() {
    const QString oldName = FFileName;
    bool saved = false;
    if (CheckReady() && (!OnBeforeSave || OnBeforeSave(FFileName))) {
        if (!SameText(oldName, FFileName))
            return FileSaveAs();
        if (HasNoNameFileName() || !FileExists(FFileName))
            saved = FileSaveAs();
        else
            saved = CheckWritable(FFileName) && OnFileSave(FileName(), false);
    }
    SetSaved(saved);
    return saved;
}

bool TFileLoaderSaver::FileSaveAs() {
    if (!CheckReady() || (OnBeforeSave && !OnBeforeSave(FFileName)))
        return false;
    if (const QString folder = ExtractFileDir(FFileName); !folder.isEmpty())
        SaveDlg->InitialDir = folder;
    SaveDlg->FileName = ExtractFileName(FFileName);
    if (!SaveDlg->Execute() || !CheckWritable(SaveDlg->FileName))
        return false;

    const QString chosen = SaveDlg->FileName;
    const bool saved = OnFileSave(chosen, true);
    if (saved)
        ChangeFileName(chosen);
    SetSaved(saved);
    return saved;
}

bool TFileLoaderSaver::FileSaveAtExit() {
    if (!CheckReady())
        return true;
    const bool mayExit = MayGiveUpDocument();
    FFileWasOpenAtAppExit = FileIsOpen() && !HasNoNameFileName();
    return mayExit;
}

bool TFileLoaderSaver::AskSaveFile(const QString& addToMsg) {
    if (!FSaved && Confirm(addToMsg.isEmpty() ? SaveQuestion() : SaveQuestion() + CRLF + addToMsg))
        FileSave();
    return FSaved;
}

bool TFileLoaderSaver::MayGiveUpDocument() {
    if (FSaved)
        emit OnBeforeGiveUp();
    if (FSaved)
        return true;
    const TModalResult answer = MessageDlg(SaveQuestion(), mtConfirmation, {mrYes, mrNo, mrCancel});
    return answer == mrYes ? FileSave() : answer == mrNo;
}

bool TFileLoaderSaver::FileClose() {
    return CheckReady() && MayGiveUpDocument() && CloseFile();
}

bool TFileLoaderSaver::CloseFile() {
    const bool closed = !OnFileClose || OnFileClose(FileName());
    FSaved = true;
    ChangeFileName({});
    emit OnOpenChanged(false);
    // Emptying its controls may have looked like an edit to the owner.
    SetSaved(true);
    return closed;
}

void TFileLoaderSaver::NoNameFileName() {
    ChangeFileName(NoName);
}

bool TFileLoaderSaver::HasNoNameFileName() const {
    return SameText(FFileName, NoName);
}

void TFileLoaderSaver::ChangeFileName(const QString& fileName) {
    FFileName = fileName;
    DoFileNameChanged();
}

void TFileLoaderSaver::DoFileNameChanged() {
    if (FileIsOpen() && !HasNoNameFileName())
        FRecentFiles.Add(FFileName, ReOpenMax);
    emit OnFileNameChanged();
}

void TFileLoaderSaver::ChangeSaved(bool saved, bool force) {
    if (saved == FSaved || !(saved || force || AllowSetNotSaved()))
        return;
    FSaved = saved;
    emit OnSavedChanged();
}

void TFileLoaderSaver::EndDontSetNotSaved() {
    if (FDontSetNotSaved > 0)
        --FDontSetNotSaved;
}

void TFileLoaderSaver::ClearFileNames() {
    FRecentFiles.SetFileNames({});
    emit OnClear();
}

void TFileLoaderSaver::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    FFileWasOpenAtAppExit = ini.ReadBool(section, "FileWasOpenAtAppExit");
    ReOpenLastEnabled = ini.ReadBool(section, "ReOpenLastEnabled");
    FIsFirstStart = ini.ReadBool(section, "IsFirstStart", true);
    FRecentFiles.LoadFromIni(ini, RecentFilesSection(section));
    Init();
}

void TFileLoaderSaver::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.WriteBool(section, "FileWasOpenAtAppExit", FFileWasOpenAtAppExit);
    ini.WriteBool(section, "ReOpenLastEnabled", ReOpenLastEnabled);
    ini.WriteBool(section, "IsFirstStart", false);
    FRecentFiles.SaveToIni(ini, RecentFilesSection(section));
}

void TFileLoaderSaver::Init() {
    const QString filter = GetFilter();
    if (filter.isEmpty())
        return;
    OpenDlg->Filter = SaveDlg->Filter = filter;
    OpenDlg->DefaultExt = SaveDlg->DefaultExt = ExtensionWithoutPoint();
}

QString TFileLoaderSaver::GetFilter() const {
    if (!CheckReady())
        return {};
    return QString("%1 %2 (*%3)|*%3").arg(RegDlg->AppName(), FileKind(), ExtensionWithPoint());
}

QString TFileLoaderSaver::ExtensionWithPoint() const {
    return Extension.isEmpty() ? QString() : u'.' + ExtensionWithoutPoint();
}

QString TFileLoaderSaver::ExtensionWithoutPoint() const {
    return Extension.mid(Extension.startsWith(u'.') ? 1 : 0);
}

void TFileLoaderSaver::SetAppTitle(QWidget* form) const {
    if (!form)
        form = qobject_cast<QWidget*>(parent());
    if (CheckReady() && form)
        form->window()->setWindowTitle(RegDlg->AppAndFileName(FFileName));
}

bool TFileLoaderSaver::CheckReady() const {
    if (SaveDlg && OpenDlg && OnFileNew && OnFileOpen && OnFileSave && RegDlg && !Extension.isEmpty())
        return true;
    ShowError(objectName() + ": Folgende Eigenschaften/Ereignisse müssen immer einen Wert haben: " + CRLF +
              "SaveDlg, OpenDlg, OnFileNew, OnFileOpen, OnFileSave, RegDlg, Extension." + CRLF + CRLF +
              "Bitte wenden Sie sich an den Hersteller.");
    return false;
}

bool TFileLoaderSaver::CheckWritable(const QString& fileName) const {
    if (!FileExists(fileName) || !IsFileReadOnly(fileName))
        return true;
    ShowError("Die " + FileKind() + " \"" + fileName +
              "\" kann nicht gespeichert werden! Die Datei ist schreibgeschützt. Entfernen Sie den Schreibschutz oder "
              "wählen Sie einen anderen Namen.");
    return false;
}

QString TFileLoaderSaver::FileKind() const {
    return FileDesc + (FileDesc.isEmpty() || FileDesc.endsWith(u'-') ? "Datei" : "-Datei");
}

QString TFileLoaderSaver::SaveQuestion() const {
    return FileKind() + Format(" \"%s\" speichern?", FFileName);
}
