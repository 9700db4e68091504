#include "editor/StartFrame.h"

#include "components/choosers/ReOpen.h"
#include "foundation/files/Execute.h"
#include "foundation/files/Locations.h"
#include "foundation/settings/SettingsFiles.h"
#include "project/EditorContext.h"
#include "toolkit/io/Files.h"

#include <QGridLayout>

QWidget* CreateStartFrame(TEditorContext& context) {
    const QString films = AppFilePath("jixtut.url");
    auto* frame = new TFrmReOpen;
    frame->setObjectName("pNoFile");
    frame->SetInfoDlg(&context.RegMaster);
    frame->SetFileLoaderSaver(&context.Documents.FileLSJix);
    frame->SetActionNew(context.Actions["acNew"]);
    frame->SetActionOpen(context.Actions["acOpen"]);
    frame->SetHelpCaption("Letztes Projekt öffnen");
    frame->SetExtraCaption(FileExists(films) ? "Filme zum Schnelleinstieg anzeigen" : "");
    frame->SetExtra2Caption("Beispiele öffnen");
    QObject::connect(frame, &TFrmReOpen::ExtraClick, [films] { OpenDocument(films); });
    QObject::connect(frame, &TFrmReOpen::Extra2Click, [&context] { ExploreFolder(context.ExamplesDir()); });
    QObject::connect(&context.Documents.FileLSJix, &TFileLoaderSaver::OnFileNameChanged, frame,
                     &TFrmReOpen::FillReOpenList);
    frame->FillReOpenList();

    auto* page = new QWidget;
    (new QGridLayout(page))->addWidget(frame, 0, 0, Qt::AlignCenter);
    return page;
}

void ProvideShippedFiles(const TEditorContext& context) {
    CopyMissingFiles(AppFilePath("Beispiele"), context.ExamplesDir());
    InstallLanguageFiles(context.Paths);
}
