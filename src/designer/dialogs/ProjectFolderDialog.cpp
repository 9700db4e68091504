#include "designer/dialogs/ProjectFolderDialog.h"

#include "platform/Paths.h"
#include "project/ProjectFolder.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

TProjectFolderDialog::TProjectFolderDialog(const TProjectFolder& folder) : FFolder(folder) {
    Title = "Ordner auswählen";
    InitialDir = folder.ProjectRoot();
}

bool TProjectFolderDialog::ExecuteInside() {
    while (Execute()) {
        FileName = ExpandFileName(FileName);
        if (FFolder.Contains(FileName))
            return true;
        ShowError(Request());
        FileName.clear();
    }
    return false;
}

void TProjectFolderDialog::Prepare(QFileDialog& dialog) {
    // The system's own dialog can neither show the request nor be held inside a folder.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    TFolderDialog::Prepare(dialog);
    connect(&dialog, &QFileDialog::directoryEntered, &dialog, [this, &dialog](const QString& entered) {
        if (!FFolder.Contains(entered))
            dialog.setDirectory(ResolvePath(FFolder.ProjectRoot()));
    });
    if (auto* sidebar = dialog.findChild<QWidget*>("sidebar"))
        sidebar->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        auto* request = new QLabel(Request());
        request->setTextFormat(Qt::PlainText);
        request->setWordWrap(true);
        grid->addWidget(request, grid->rowCount(), 0, 1, -1);
    }
}

QString TProjectFolderDialog::Request() const {
    return Format("Ordner auswählen im Projektpfad \"%s\".", FFolder.ProjectRoot());
}
