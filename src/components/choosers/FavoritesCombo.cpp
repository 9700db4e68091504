#include "components/choosers/FavoritesCombo.h"

#include "foundation/files/PathText.h"
#include "foundation/tables/StringStrList.h"
#include "foundation/widgets/ComboBoxes.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

TFavoritesCombo::TFavoritesCombo(const TStringStrList& fixed, const QStringList& userFavorites) {
    for (const TStrStr& favorite : fixed)
        addItem(favorite.Key, favorite.Value);
    addItems(userFavorites);
    connect(this, &QComboBox::activated, this, &TFavoritesCombo::Choose);
}

QStringList TFavoritesCombo::UserFavorites() const {
    QStringList folders;
    for (int index = 0; index < count(); ++index) {
        if (!IsFixed(index))
            folders.append(itemText(index));
    }
    return folders;
}

void TFavoritesCombo::SelectFolder(const QString& folder) {
    const auto matches = [&](int index) { return !folder.isEmpty() && SameFolder(FolderOf(index), folder); };
    // Two favourites may lead to one folder; the user's choice among them stands.
    if (matches(currentIndex()))
        return;
    int index = 0;
    while (index < count() && !matches(index))
        ++index;
    setCurrentIndex(index < count() ? index : -1);
}

void TFavoritesCombo::AddFavorite(const QString& folder) {
    if (folder.isEmpty())
        ShowInfo("Virtuelle Ordner können nicht in die Favoriten aufgenommen werden.");
    else
        AddUniqueComboItem(*this, folder);
}

void TFavoritesCombo::DeleteFavorite() {
    if (currentIndex() < 0)
        ShowError("Es muss ein Favorit zum Löschen ausgewählt sein.");
    else if (IsFixed(currentIndex()))
        ShowError("Dieser Favorit darf nicht gelöscht werden.");
    else if (Confirm(Format("Favorit \"%s\" löschen?", currentText())))
        Remove(currentIndex());
}

QString TFavoritesCombo::FolderOf(int index) const {
    return IsFixed(index) ? itemData(index).toString() : itemText(index);
}

void TFavoritesCombo::Choose(int index) {
    const QString folder = FolderOf(index);
    if (DirectoryExists(folder))
        emit OnChosen(folder);
    else if (!IsFixed(index) &&
             Confirm(Format("Verzeichnis \"%s\" exisitert nicht. Aus den Favoriten entfernen?", folder)))
        Remove(index);
}

void TFavoritesCombo::Remove(int index) {
    removeItem(index);
    setCurrentIndex(-1);
}
