#pragma once

#include "menu/model/ContentTree.h"
#include "menu/model/MenuProject.h"
#include "menu/model/NodeCreation.h"
#include "menu/model/ProjectOptions.h"
#include "menu/model/ProjectPasswords.h"
#include "project/Design.h"
#include "project/ProjectFolder.h"

/// The project that the editor has open. It lives as long as the editor and is empty while none is open.
/// Everything that edits or shows the project meets here: whoever changes something says so, and the others listen.
class TProject : public QObject, public TMenuProject {
    Q_OBJECT

public:
    /// While one lives, changes do not mark the project unsaved. For code that only shows what is stored.
    class [[nodiscard]] TDontSetNotSaved {
    public:
        explicit TDontSetNotSaved(TProject& project) : FProject(project) { ++FProject.FQuietDepth; }
        ~TDontSetNotSaved() { --FProject.FQuietDepth; }
        Q_DISABLE_COPY_MOVE(TDontSetNotSaved)

    private:
        TProject& FProject;
    };

    explicit TProject(QObject* parent = nullptr);

    bool IsOpen() const { return FRestoreNumber != 0; }
    const QString& FileName() const { return FFileName; }
    /// Also moves the project folder.
    void SetFileName(const QString& fileName);

    /// Drawn anew by every load. A player on a test run sends it back when it ends.
    int RestoreNumber() const { return FRestoreNumber; }

    const TProjectOptions& Options() const { return FOptions; }
    /// These two write through to ProjectSettings, whose other keys stay as they are.
    void SetOptions(const TProjectOptions& options);
    void SetPassword(TPasswordKind kind, const QString& password);
    QString Password(TPasswordKind kind) const { return ReadPassword(ProjectSettings, kind); }

    /// What a new node has to look like.
    TNodeSchema Schema() const { return TNodeSchema(Fields, DefaultImages); }

    /// The caller has already brought the nodes' values in line.
    void SetFields(const TJixFieldList& fields);
    void SetTreeIcons(const TImageList& icons);

    bool AllowSetNotSaved() const { return FQuietDepth == 0; }
    void SetNotSaved();
    /// For a change of the design, which is a document of its own as well.
    void SetNotSavedDes();

    /// A load fills the empty project and then calls EndLoad; after a failure it calls Close.
    void EndLoad(const TProjectOptions& options);
    void Close();

    TContentTree Tree;
    TDesign Design;
    TProjectFolder Folder;
    TDefaultNodeImages DefaultImages;
    /// The archive is encrypted with it, unless it is empty.
    QString OpenPassword;
    /// Something has changed since the last release.
    bool MustCheckProject = false;

signals:
    /// A project is complete, new or opened. The design has announced itself before.
    void OnLoaded();
    /// Let go of every node now; afterwards the project is empty.
    void OnClosing();
    void OnClosed();
    /// Pending edits have to go into the project now: it is about to be saved, exported or given up.
    void OnBeforeSave();

    void OnNotSaved();
    void OnNotSavedDes();
    void OnOptionsChanged();
    void OnFieldsChanged();
    void OnTreeIconsChanged();

private:
    QString FFileName;
    TProjectOptions FOptions;
    int FRestoreNumber = 0;
    int FQuietDepth = 0;
};
