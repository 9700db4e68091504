#pragma once

#include "foundation/document/RecentFiles.h"
#include "foundation/identity/RegMasterDlg.h"
#include "foundation/widgets/HelpSystem.h"
#include "toolkit/ui/FileDialog.h"

#include <functional>

/// How a new document is to start.
struct TNewFileRequest {
    QString NewFileName;
    /// When it is set, the document starts as a copy of this file.
    QString TemplateFile;
    /// Writes the document at once.
    bool SaveNewFile = false;
};

/// The life cycle of one document: new, open, save and close with all their questions, the unsaved state, and the
/// recent files. Its owner reads and writes the document in the handlers, which report their own errors.
class TFileLoaderSaver : public QObject {
    Q_OBJECT
public:
    explicit TFileLoaderSaver(QObject* owner = nullptr, const QString& name = {});

    // The commands. Those that give a document up first ask whether to save its changes, and they close it before
    // the next one is known to open.
    void FileNew();
    bool FileOpen(QString fileToOpen);
    void FileOpenDlg();
    bool FileSave();
    bool FileSaveAs();
    bool FileClose();

    /// Opens the file that the command line names, else the last one if ReOpenLastEnabled, else none.
    void FileOpenAtStart();
    /// False when no document was open at the last exit, or it does not open.
    bool ReOpenLast();
    /// False when the program is to keep running.
    bool FileSaveAtExit();
    /// Offers to save any changes; true when there are none afterwards.
    bool AskSaveFile(const QString& addToMsg = {});

    /// Empty while no document is open.
    QString FileName() const { return FFileName; }
    bool FileIsOpen() const { return !FFileName.isEmpty(); }
    /// True while FileNew runs.
    bool FileIsNew() const { return FFileIsNew; }
    /// Makes the document an unnamed one.
    void NoNameFileName();
    bool HasNoNameFileName() const;
    void DoFileNameChanged();

    bool Saved() const { return FSaved; }
    /// False has no effect between BeginDontSetNotSaved and its End, which enclose every OnFileOpen.
    void SetSaved(bool saved) { ChangeSaved(saved, false); }
    void ForceNotSaved() { ChangeSaved(false, true); }
    void BeginDontSetNotSaved() { ++FDontSetNotSaved; }
    void EndDontSetNotSaved();
    bool AllowSetNotSaved() const { return FDontSetNotSaved == 0; }

    /// The recent files, newest first.
    const QStringList& FileNames() const { return FRecentFiles.FileNames(); }
    void SetFileNames(const QStringList& fileNames) { FRecentFiles.SetFileNames(fileNames); }
    void ClearFileNames();
    void SetReOpenMenu(QMenu* menu) { FRecentFiles.SetMenu(menu); }
    void SetReOpenPopup(QMenu* popup) { FRecentFiles.SetPopup(popup); }

    /// Also calls Init.
    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;
    /// True when the settings that were loaded had never been saved.
    bool IsFirstStart() const { return FIsFirstStart; }

    /// Gives both dialogs the document's filter and extension.
    void Init();
    QString GetFilter() const;
    QString ExtensionWithPoint() const;
    QString ExtensionWithoutPoint() const;

    /// Titles `form`, or else the owner's window, after the document.
    void SetAppTitle(QWidget* form = nullptr) const;
    void ShowHelp() { FHelp.ShowContents(); }

    // These must be set, as must OnFileNew, OnFileOpen and OnFileSave.
    QPointer<TOpenDialog> OpenDlg;
    QPointer<TOpenDialog> SaveDlg;
    QPointer<TRegMasterDlg> RegDlg;
    QString Extension;

    /// The kind of document in messages: "Projekt" gives "Projekt-Datei".
    QString FileDesc;
    /// A new document counts as unnamed even when it was written under a name.
    bool NewFileSaveTemp = false;
    bool ReOpenLastEnabled = false;
    int ReOpenMax = 8;

    // Each handler returns whether it succeeded, or whether to go on.
    std::function<bool(const QString& fileName)> OnFileNew;
    std::function<bool(const QString& fileName)> OnFileOpen;
    std::function<bool(const QString& fileName, bool saveAs)> OnFileSave;
    std::function<bool(const QString& fileName)> OnFileClose;
    std::function<bool(TNewFileRequest& request)> OnGetNewFileName;
    /// A name that it changes turns saving into "save as".
    std::function<bool(QString& fileName)> OnBeforeSave;

signals:
    void OnSavedChanged();
    /// A saved document is about to be given up without a question: the last moment for reporting an open edit.
    void OnBeforeGiveUp();
    void OnFileNameChanged();
    void OnOpenChanged(bool fileIsOpen);
    void OnOpenOrNew(bool newFile);
    void OnAfterFileNew();
    void OnClear();

private:
    bool CheckReady() const;
    bool CheckWritable(const QString& fileName) const;
    QString FileKind() const;
    QString SaveQuestion() const;
    bool MayGiveUpDocument();
    bool CloseFile();
    bool OpenClosed(const QString& fileName);
    void NewEmpty(const TNewFileRequest& request);
    void NewFromTemplate(const TNewFileRequest& request);
    void SaveNew();
    void ChangeFileName(const QString& fileName);
    void ChangeSaved(bool saved, bool force);

    QString FFileName;
    bool FSaved = true;
    int FDontSetNotSaved = 0;
    bool FFileIsNew = false;
    bool FIsFirstStart = false;
    bool FFileWasOpenAtAppExit = false;
    TRecentFiles FRecentFiles;
    THookHelpSystem FHelp;
};
