#include "components/choosers/FavOpenDialog.h"

#include "components/choosers/FavoritesRow.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/IniLists.h"
#include "platform/Paths.h"
#include "platform/SystemFileDialog.h"
#include "toolkit/io/Files.h"

#include <QFileDialog>

namespace {

constexpr QSize DialogSize(860, 500);
constexpr int PlacesWidth = 140;

} // namespace

void TFavOpenDialog::SetFavorites(const QStringList& folders) {
    QStringList unique;
    for (const QString& folder : folders.mid(0, MaxCount)) {
        unique.removeIf([&](const QString& other) { return SameFolder(other, folder); });
        if (!folder.isEmpty())
            unique.append(StripTrailingBackslash(folder));
    }
    FFavorites = unique;
}

void TFavOpenDialog::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    FFavorites = ReadIniStrings(ini, section);
}

void TFavOpenDialog::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    WriteIniList(FFavorites, ini, section);
}

void TFavOpenDialog::Prepare(QFileDialog& dialog) {
    // The desktop's own dialog takes neither places nor further controls from Qt.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    TOpenDialog::Prepare(dialog);
    dialog.resize(DialogSize);
    FFavoritesChanged = false;
    AddPlaces(dialog);
    AddFavoritesRow(dialog);
    connect(&dialog, &QDialog::finished, this, &TFavOpenDialog::OnClose);
}

// The system's dialog has places enough, so it goes without the favourites row and leaves the user's favourites be.
bool TFavOpenDialog::PrepareSystemDialog(TSystemFileRequest& request) {
    FFavoritesChanged = false;
    for (const QString& folder : ExistingFixedFolders())
        request.Places.append(ToNativePath(folder));
    return true;
}

void TFavOpenDialog::SystemDialogClosed(const std::optional<TSystemFileAnswer>&) {
    emit OnClose();
}

QStringList TFavOpenDialog::ExistingFixedFolders() const {
    QStringList folders;
    for (const QString& folder : FirstFavFolders) {
        if (DirectoryExists(folder))
            folders.append(ResolvePath(folder));
    }
    return folders;
}

void TFavOpenDialog::AddPlaces(QFileDialog& dialog) const {
    const QList<QUrl> usual = dialog.sidebarUrls();
    QList<QUrl> places = usual;
    for (const QString& folder : ExistingFixedFolders())
        places.append(QUrl::fromLocalFile(folder));
    dialog.setSidebarUrls(places);
    dialog.findChild<QWidget*>("sidebar")->setMinimumWidth(PlacesWidth);
    // Qt would remember our places for every program of the user.
    connect(&dialog, &QDialog::finished, &dialog, [&dialog, usual] { dialog.setSidebarUrls(usual); });
}

void TFavOpenDialog::AddFavoritesRow(QFileDialog& dialog) {
    if (InitDirFromFav) {
        const QString first = FirstFavFolders.value(0).isEmpty() ? FFavorites.value(0) : FirstFavFolders.first();
        InitialDir = DirectoryExists(first) ? first : QString();
    }
    const auto* row = new TFavoritesRow(*this, dialog);
    connect(&dialog, &QDialog::finished, this, [this, row] {
        FFavorites = row->UserFavorites();
        FFavoritesChanged = row->Changed();
    });
}

void TFavSaveDialog::Prepare(QFileDialog& dialog) {
    TFavOpenDialog::Prepare(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
}

bool TFavSaveDialog::PrepareSystemDialog(TSystemFileRequest& request) {
    TFavOpenDialog::PrepareSystemDialog(request);
    request.Save = true;
    request.MultiSelect = false;
    return true;
}
