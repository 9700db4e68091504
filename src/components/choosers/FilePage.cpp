#include "components/choosers/FilePage.h"

#include "components/choosers/IconButton.h"
#include "components/choosers/PictureBox.h"
#include "components/choosers/QivOpenDlg.h"
#include "platform/Paths.h"
#include "toolkit/Exception.h"
#include "toolkit/io/Files.h"
#include "toolkit/ui/Icons.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QImageReader>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>

#include <algorithm>

namespace {

enum TStoredViewStyle { vsIcon = 0, vsList = 2, vsReport = 3 };

struct TViewInfo {
    const char* Caption;
    const char* Icon;
    TStoredViewStyle Style;
};

/// In the order of TFileView.
constexpr TViewInfo Views[] = {{"Miniaturansichten", "view-preview", vsIcon},
                               {"Große Symbole", "view-list-icons", vsIcon},
                               {"Liste", "view-list-text", vsList},
                               {"Details", "view-list-details", vsReport}};

constexpr int ThumbnailSizes[] = {50, 100, 150, 200};
constexpr int DefaultSizeIndex = 1;
constexpr int DefaultPreviewWidth = 200;
constexpr int MinPreviewWidth = 60;

TFileView ViewOf(int style) {
    return style == vsIcon ? fvLargeIcons : style == vsReport ? fvDetails : fvList;
}

QImage PreviewOf(const QString& fileName) {
    const QString path = ResolvePath(fileName);
    // A look at the first bytes spares reading the whole of a large file that is no picture.
    if (!QFileInfo(path).isFile() || QImageReader::imageFormat(path).isEmpty())
        return {};
    try {
        return TPicture::FromFile(path).Image();
    } catch (const Exception&) {
        return {};
    }
}

} // namespace

TFilePage::TFilePage(const QString& kind, bool forBrowsing)
    : FKind(kind), FList(new TFileList(forBrowsing)), FPreview(new TPictureBox), FSplitter(new QSplitter),
      FOptions(new QHBoxLayout) {
    setObjectName("ts" + kind);
    FList->setObjectName("sl" + kind + "Files");
    FPreview->setObjectName("sb" + kind + "Prev");
    FPreview->setMinimumWidth(MinPreviewWidth);
    FSplitter->addWidget(FList);
    FSplitter->addWidget(FPreview);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setChildrenCollapsible(false);
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] { FPreviewWidth = FPreview->width(); });
    connect(FList, &TFileList::OnSelectionChanged, this, &TFilePage::UpdatePreview);

    CreateViewButton();
    FOptions->addWidget(CreateSizeGroup());
    FOptions->addWidget(CreatePreviewGroup());
}

void TFilePage::SetHeader(QLayout* header) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(FSplitter, 1);
    layout->addLayout(FOptions);
}

void TFilePage::CreateViewButton() {
    FViewButton = CreateIconButton("btn" + FKind + "View", "Ansicht", Views[fvList].Icon);
    FViewButton->setPopupMode(QToolButton::InstantPopup);
    FViewButton->setMenu(new QMenu(FViewButton));
    FViews = new QActionGroup(this);
    for (const TFileView view : {fvThumbnails, fvLargeIcons, fvList, fvDetails}) {
        QAction* action = FViews->addAction(Icon(Views[view].Icon), Views[view].Caption);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, view] { SetView(view); });
    }
    FViewButton->menu()->addActions(FViews->actions());
}

QGroupBox* TFilePage::CreateSizeGroup() {
    FSizeGroup = new QGroupBox("Größe der Vorschaubilder in Pixel");
    FSizeGroup->setObjectName("rg" + FKind + "TnSize");
    FSizes = new QButtonGroup(this);
    auto* row = new QHBoxLayout(FSizeGroup);
    for (const int size : ThumbnailSizes) {
        auto* button = new QRadioButton(QString::number(size));
        FSizes->addButton(button, row->count());
        row->addWidget(button);
    }
    connect(FSizes, &QButtonGroup::idClicked, this, &TFilePage::ApplyThumbnailSize);
    return FSizeGroup;
}

QGroupBox* TFilePage::CreatePreviewGroup() {
    FPrevShow = new QCheckBox("Zeigen");
    FPrevShow->setObjectName("cb" + FKind + "PrevShow");
    connect(FPrevShow, &QCheckBox::toggled, this, &TFilePage::UpdatePreview);
    FPrevFit = new QCheckBox("Verkleinern");
    FPrevFit->setObjectName("cb" + FKind + "PrevFit");
    FPrevFit->setChecked(true);
    connect(FPrevFit, &QCheckBox::toggled, this, &TFilePage::SetPreviewFit);

    auto* group = new QGroupBox("Vorschau");
    auto* row = new QHBoxLayout(group);
    row->addWidget(FPrevShow);
    row->addWidget(FPrevFit);
    return group;
}

void TFilePage::LoadView(const TCustomIniFile& ini, const TQivOpenDlg& settings) {
    const QString section = settings.RegSection();
    FPreviewWidth = ini.ReadInteger(section, FKind + "PrevWidth", DefaultPreviewWidth);
    FPrevFit->setChecked(ini.ReadBool(section, FKind + "PrevFit", true));

    const int sizeIndex = ini.ReadInteger(section, FKind + "TnSizeIdx", DefaultSizeIndex);
    FSizes->button(sizeIndex >= 0 && FSizes->button(sizeIndex) ? sizeIndex : DefaultSizeIndex)->setChecked(true);
    ApplyThumbnailSize();
    const bool thumbnails = ini.ReadBool(section, FKind + "Thumbnails", settings.ShowThumbnailsInit);
    SetView(thumbnails ? fvThumbnails : ViewOf(ini.ReadInteger(section, FKind + "ViewStyle", vsList)));

    FPrevShow->setChecked(ini.ReadBool(section, FKind + "Preview", settings.ShowPreviewInit));
    UpdatePreview();
    FList->SetMultiSelect(settings.MultiSelect);
}

void TFilePage::SaveView(TCustomIniFile& ini, const QString& section) const {
    ini.WriteInteger(section, FKind + "PrevWidth", FPreviewWidth);
    ini.WriteBool(section, FKind + "PrevFit", FPrevFit->isChecked());
    ini.WriteInteger(section, FKind + "TnSizeIdx", FSizes->checkedId());
    ini.WriteInteger(section, FKind + "ViewStyle", Views[FList->View()].Style);
    ini.WriteBool(section, FKind + "Thumbnails", FList->View() == fvThumbnails);
    ini.WriteBool(section, FKind + "Preview", FPrevShow->isChecked());
}

void TFilePage::showEvent(QShowEvent*) {
    const int width = std::clamp(FPreviewWidth, 0, FSplitter->width());
    FSplitter->setSizes({std::max(1, FSplitter->width() - FSplitter->handleWidth() - width), width});
}

void TFilePage::SetView(TFileView view) {
    QAction* action = FViews->actions().at(view);
    action->setChecked(true);
    FViewButton->setIcon(action->icon());
    FSizeGroup->setEnabled(view == fvThumbnails);
    FList->SetView(view);
}

void TFilePage::ApplyThumbnailSize() {
    FList->SetThumbnailSize(ThumbnailSizes[FSizes->checkedId()]);
}

void TFilePage::UpdatePreview() {
    const bool show = FPrevShow->isChecked();
    FPreview->setVisible(show);
    FPrevFit->setEnabled(show);
    ShowPreview(show ? FList->SelectedPaths().value(0) : QString());
}

void TFilePage::ShowPreview(const QString& fileName) {
    FPreview->SetImage(PreviewOf(fileName));
}

void TFilePage::SetPreviewFit(bool fit) {
    FPreview->SetFit(fit);
}
