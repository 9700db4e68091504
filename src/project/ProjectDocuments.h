#pragma once

#include "components/choosers/FavOpenDialog.h"
#include "foundation/document/FileLoaderSaver.h"

#include <array>

class TEditorContext;
class TProject;

/// The editor's two documents, the project and its design: their file dialogs, their unsaved state, and the messages
/// when a file cannot be opened or saved. Whoever can ask for a new project's name sets OnGetNewFileName.
class TProjectDocuments : public QObject {
    Q_OBJECT

public:
    explicit TProjectDocuments(TEditorContext& context);

    void LoadFromIni(const TCustomIniFile& ini);
    void SaveToIni(TCustomIniFile& ini) const;

    TFileLoaderSaver FileLSJix;
    TFileLoaderSaver FileLSDes;

private:
    void SetUpProjectDocument();
    void SetUpDesignDocument();
    bool OpenProjectFile(const QString& fileName);
    bool OpenDesignFile(const QString& fileName);
    void ShowFoldersInDialogs();
    void ShareFavorites(const TFavOpenDialog& changed);
    std::array<TFavOpenDialog*, 4> Dialogs() { return {&FOpenDlgJix, &FOpenDlgDes, &FSaveDlgJix, &FSaveDlgDes}; }

    TEditorContext& FContext;
    TProject& FProject;
    TFavOpenDialog FOpenDlgJix;
    TFavOpenDialog FOpenDlgDes;
    TFavSaveDialog FSaveDlgJix;
    TFavSaveDialog FSaveDlgDes;
};
