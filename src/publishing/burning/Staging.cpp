#include "publishing/burning/Staging.h"

#include "foundation/files/Execute.h"
#include "foundation/files/FileOperations.h"
#include "platform/DiscBurner.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

namespace {

QStringList ItemsOf(const QString& folder, const QString& exceptName = {}) {
    QStringList items;
    for (const QFileInfo& entry : ListDirectory(folder)) {
        if (!SameText(entry.fileName(), exceptName))
            items.append(entry.filePath());
    }
    return items;
}

/// True when the author wants to go on and nothing is left of an earlier disc.
bool PrepareStagingFolder(const QString& folder, const TFileOperationOptions& options) {
    const QStringList staged = ItemsOf(folder, "Desktop.ini");
    if (staged.isEmpty())
        return Confirm("Windows-Assistent zum Brennen der CD aufrufen?");
    const TModalResult answer =
        MessageDlg(Format("Es sind bereits %d Dateien und Ordner zum Brennen ausgewählt. Diese Dateien vor dem Brennen "
                          "löschen?\r\n\r\nJa = Löschen\r\nNein = Nicht löschen. Zu brennende Dateien anzeigen.\r\n"
                          "Abbrechen = Keine weiteren Aktion ausführen.",
                          staged.size()),
                   mtConfirmation, {mrYes, mrNo, mrCancel});
    if (answer == mrNo)
        ExploreFolder(folder);
    const TWaitCursor hourglass;
    return answer == mrYes && ShellDelete(staged, options);
}

bool Stage(const QString& projectRoot, const QString& folder, const TFileOperationOptions& options) {
    const TWaitCursor hourglass;
    return ShellCopy(ItemsOf(projectRoot), folder, options);
}

} // namespace

void StageAndBurn(const QString& projectRoot, const QString& stagingFolder, QWidget* owner) {
    const TFileOperationOptions options{
        .Owner = owner, .NoConfirmation = true, .AllowUndo = true, .ProgressTitle = "Bereite Dateien zum Brennen vor"};
    if (PrepareStagingFolder(stagingFolder, options) && Stage(projectRoot, stagingFolder, options))
        BurnWithWindows();
}
