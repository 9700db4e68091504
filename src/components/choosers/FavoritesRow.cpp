#include "components/choosers/FavoritesRow.h"

#include "components/choosers/FavOpenDialog.h"
#include "components/choosers/IconButton.h"
#include "foundation/files/PathText.h"
#include "foundation/tables/KeyedList.h"
#include "platform/Paths.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int IconSide = 16;
constexpr QRect OverlayRect(6, 6, 10, 10);

QIcon FolderIcon(bool fixed) {
    QPixmap pixmap = Icon("folder").pixmap(IconSide);
    QPainter painter(&pixmap);
    Icon(fixed ? "emblem-locked" : "emblem-favorite").paint(&painter, OverlayRect);
    painter.end();
    return pixmap;
}

QString DisplayText(const QString& folder, bool showFullPath) {
    const bool isLocal = !ExtractFileDrive(folder).isEmpty() && !IsUncPath(folder);
    const QString name = ExtractFileName(folder);
    return isLocal && !showFullPath && !name.isEmpty() ? name : IncludeTrailingPathDelimiter(folder);
}

} // namespace

TFavoritesRow::TFavoritesRow(const TFavOpenDialog& settings, QFileDialog& dialog)
    : QObject(&dialog), FSettings(settings), FDialog(dialog), FCombo(new QComboBox),
      FAdd(CreateIconButton("addfavButton", "Favorit hinzufügen", "bookmark-new")),
      FDelete(CreateIconButton("delfavButton", "Favorit löschen", "bookmark-remove")) {
    FCombo->setObjectName("favcombo");
    FCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QStringList favorites = settings.Favorites();
    std::ranges::sort(favorites, SortsBefore);
    for (const QString& folder : settings.FirstFavFolders + favorites)
        Insert(FCombo->count(), StripTrailingBackslash(folder));
    AddToLayout();

    connect(FCombo, &QComboBox::activated, this, &TFavoritesRow::Choose);
    connect(FAdd, &QToolButton::clicked, this, &TFavoritesRow::Add);
    connect(FDelete, &QToolButton::clicked, this, &TFavoritesRow::Delete);
    // The dialog's own signal misses the start folder, "back" and "forward".
    connect(dialog.findChild<QFileSystemModel*>(), &QFileSystemModel::rootPathChanged, this,
            &TFavoritesRow::FolderChanged);
    FolderChanged();
}

QStringList TFavoritesRow::UserFavorites() const {
    QStringList folders;
    for (int index = FixedCount(); index < FCombo->count(); ++index)
        folders.append(FCombo->itemData(index).toString());
    return folders;
}

int TFavoritesRow::FixedCount() const {
    return int(FSettings.FirstFavFolders.size());
}

QString TFavoritesRow::CurrentFolder() const {
    // The list of drives has no path.
    const QDir folder = FDialog.directory();
    return folder.isRelative() ? QString() : ToNativePath(folder.path());
}

void TFavoritesRow::AddToLayout() {
    auto* label = new QLabel(FSettings.LabelCaption);
    label->setBuddy(FCombo);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FAdd);
    buttons->addWidget(FDelete);
    buttons->addStretch();

    // The dialog's grid has the columns label, input and buttons.
    auto* grid = static_cast<QGridLayout*>(FDialog.layout());
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(FCombo, row, 1);
    grid->addLayout(buttons, row, 2);
}

void TFavoritesRow::Insert(int index, const QString& folder) {
    const bool fixed = index < FixedCount();
    const QString given = fixed ? FSettings.FirstFavFoldersDisplay.value(index) : QString();
    FCombo->insertItem(index, FolderIcon(fixed), given.isEmpty() ? DisplayText(folder, FSettings.ShowFullPath) : given,
                       folder);
    FCombo->setItemData(index, folder, Qt::ToolTipRole);
}

void TFavoritesRow::FolderChanged() {
    const QString folder = CurrentFolder();
    int index = FCombo->count() - 1;
    while (index >= 0 && (folder.isEmpty() || !SameFolder(FCombo->itemData(index).toString(), folder)))
        --index;
    FCombo->setCurrentIndex(index);
    FAdd->setEnabled(index < 0 && !folder.isEmpty());
    FDelete->setEnabled(index >= FixedCount());
}

void TFavoritesRow::Choose(int index) {
    const QString folder = FCombo->itemData(index).toString();
    if (DirectoryExists(folder)) {
        auto* name = FDialog.findChild<QLineEdit*>("fileNameEdit");
        const QString typed = name->text();
        FDialog.setDirectory(ResolvePath(folder));
        name->setText(typed);
    } else {
        ShowError(Format("Der Ordner \"%s\" existiert nicht!", folder));
    }
    FCombo->setCurrentIndex(index);
    FDelete->setEnabled(index >= FixedCount());
}

void TFavoritesRow::Add() {
    const QString folder = CurrentFolder();
    if (!DirectoryExists(folder)) {
        ShowError(Format("Der Ordner \"%s\" konnte den Favoriten nicht hinzugefügt werden.", folder));
    } else if (FCombo->count() - FixedCount() >= FSettings.MaxCount) {
        ShowInfo(Format("Favorit konnte nicht hinzugefügt werden. Alle %d Favoriten sind belegt. Löschen Sie "
                        "Favoriten um Platz zu schaffen.",
                        FSettings.MaxCount));
    } else {
        FChanged = true;
        Insert(FixedCount(), folder);
        FolderChanged();
    }
}

void TFavoritesRow::Delete() {
    if (!Confirm(Format("Favorit \"%s\" aus Liste entfernen?", FCombo->currentData().toString())))
        return;
    FChanged = true;
    FCombo->removeItem(FCombo->currentIndex());
    FolderChanged();
}
