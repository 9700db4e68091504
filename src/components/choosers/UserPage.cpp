#include "components/choosers/UserPage.h"

#include "components/choosers/FavoritesCombo.h"
#include "components/choosers/IconButton.h"
#include "components/choosers/PictureBox.h"
#include "components/choosers/QivOpenDlg.h"
#include "components/choosers/VideoPreview.h"
#include "foundation/settings/IniLists.h"
#include "foundation/widgets/ComboBoxes.h"
#include "platform/Paths.h"
#include "toolkit/io/Files.h"
#include "toolkit/ui/Icons.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString DrivesCaption = "Computer";
constexpr int MinComboChars = 12;

QString FavoritesSection(const TQivOpenDlg& settings) {
    return settings.FavCommon ? "Favorites" : settings.RegSection() + "\\Favorites";
}

/// Above a root lies the virtual folder of the drives, whose path is empty.
QString FolderAbove(const QString& folder) {
    const QFileInfo info(folder);
    return info.isRoot() ? QString() : ToNativePath(info.absolutePath());
}

QLabel* LabelFor(const QString& caption, QComboBox* combo) {
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(MinComboChars);
    auto* label = new QLabel(caption);
    label->setBuddy(combo);
    return label;
}

} // namespace

TUserPage::TUserPage(const TQivOpenDlg& settings, const TCustomIniFile& ini)
    : TFilePage("User", true), FFolder(new QComboBox),
      FFavorites(new TFavoritesCombo(settings.FixedFavorites(), ReadIniStrings(ini, FavoritesSection(settings)))),
      FFilters(new QComboBox), FUp(CreateIconButton("btnUp", "Eine Ebene nach oben", "go-up")),
      FNewFolder(CreateIconButton("btnNewFolder", "Neuen Ordner erstellen", "folder-new")),
      FAddFavorite(CreateIconButton("btnAddFav", "Favorit hinzufügen", "bookmark-new")),
      FDeleteFavorite(CreateIconButton("btnDelFav", "Favorit löschen", "bookmark-remove")) {
    FFolder->setObjectName("jscUserFolder");
    FFolder->setEditable(true);
    FFolder->setInsertPolicy(QComboBox::NoInsert);
    FFolder->setCompleter(nullptr);
    FFavorites->setObjectName("cbUserFav");
    FFilters->setObjectName("cbUserFilter");
    SetHeader(CreateHeader());
    ConnectControls();

    const QString section = settings.RegSection();
    FillFilters(settings.UserFilter(), ini.ReadInteger(section, "UserFilterIdx"));
    Options().addStretch();
    LoadView(ini, settings);
    const QString folder = ini.ReadString(section, "UserFolder", settings.UserDirInit);
    // A folder that is gone leaves the list at the top, above the drives.
    List().SetPath(DirectoryExists(folder) ? folder : QString());
}

void TUserPage::SaveToIni(TCustomIniFile& ini, const TQivOpenDlg& settings) const {
    const QString section = settings.RegSection();
    ini.WriteString(section, "UserFolder", List().Path());
    ini.WriteInteger(section, "UserFilterIdx", FFilters->currentIndex());
    SaveView(ini, section);
    WriteIniStrings(FFavorites->UserFavorites(), ini, FavoritesSection(settings));
}

bool TUserPage::FolderBoxHasFocus() const {
    return FFolder->hasFocus();
}

void TUserPage::ShowPreview(const QString& fileName) {
    TFilePage::ShowPreview(FVideo && FVideo->SelectFile(fileName) ? QString() : fileName);
}

void TUserPage::SetPreviewFit(bool fit) {
    TFilePage::SetPreviewFit(fit);
    if (FVideo)
        FVideo->SetFit(fit);
}

QLayout* TUserPage::CreateHeader() {
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FFolder, 1);
    for (QToolButton* button : {FUp, FNewFolder, ViewButton()})
        folderRow->addWidget(button);

    auto* favoritesRow = new QHBoxLayout;
    favoritesRow->addWidget(FFavorites, 1);
    favoritesRow->addWidget(FAddFavorite);
    favoritesRow->addWidget(FDeleteFavorite);
    favoritesRow->addWidget(LabelFor("Dateityp", FFilters));
    favoritesRow->addWidget(FFilters, 1);

    auto* header = new QGridLayout;
    header->addWidget(LabelFor("Ordner", FFolder), 0, 0);
    header->addLayout(folderRow, 0, 1);
    header->addWidget(LabelFor("Favoriten", FFavorites), 1, 0);
    header->addLayout(favoritesRow, 1, 1);
    return header;
}

void TUserPage::ConnectControls() {
    connect(&List(), &TFileList::OnPathChanged, this, &TUserPage::FolderChanged);
    connect(FFolder, &QComboBox::textActivated, this, &TUserPage::GoToFolder);
    connect(FFolder->lineEdit(), &QLineEdit::returnPressed, this, [this] { GoToFolder(FFolder->currentText()); });
    connect(FFavorites, &TFavoritesCombo::OnChosen, this, &TUserPage::GoToFolder);
    connect(FFilters, &QComboBox::currentIndexChanged, this,
            [this] { List().SetMask(GetComboObjectStringDef(*FFilters, "*")); });
    connect(FUp, &QToolButton::clicked, this, &TUserPage::GoUp);
    connect(FNewFolder, &QToolButton::clicked, this, [this] { List().CreateFolder("Neuer Ordner"); });
    connect(FAddFavorite, &QToolButton::clicked, this, [this] { FFavorites->AddFavorite(List().Path()); });
    connect(FDeleteFavorite, &QToolButton::clicked, FFavorites, &TFavoritesCombo::DeleteFavorite);
}

void TUserPage::FillFilters(const QString& filter, int index) {
    AddPipePairs(*FFilters, filter.isEmpty() ? "Alle Dateien|*" : filter);
    FFilters->setCurrentIndex(index >= 0 && index < FFilters->count() ? index : 0);
    for (int item = 0; item < FFilters->count() && !FVideo; ++item) {
        if (TVideoPreview::MaskOffersVideos(FFilters->itemData(item).toString())) {
            FVideo = new TVideoPreview(PreviewBox().viewport());
            Options().addWidget(FVideo);
        }
    }
}

void TUserPage::GoToFolder(const QString& folder) {
    if (folder.isEmpty() || folder == DrivesCaption) {
        List().SetPath({});
        return;
    }
    const QString path = QDir(List().Path()).filePath(ToNativePath(folder));
    if (DirectoryExists(path))
        List().SetPath(path);
    else
        QApplication::beep();
}

void TUserPage::GoUp() {
    List().SetPath(FolderAbove(List().Path()));
}

void TUserPage::FolderChanged() {
    const QString path = List().Path();
    FFolder->clear();
    for (QString folder = path; !folder.isEmpty(); folder = FolderAbove(folder))
        FFolder->addItem(Icon("folder"), folder);
    FFolder->addItem(Icon("computer"), DrivesCaption);
    if (const QString home = ToNativePath(QDir::homePath()); FFolder->findText(home) < 0)
        FFolder->addItem(Icon("go-home"), home);

    FUp->setEnabled(!path.isEmpty());
    FNewFolder->setEnabled(!path.isEmpty());
    FFavorites->SelectFolder(path);
}
