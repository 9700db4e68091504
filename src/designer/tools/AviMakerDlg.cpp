#include "designer/tools/AviMakerDlg.h"

#include "components/choosers/ImgPreview.h"
#include "components/lists/MessageDlgWithList.h"
#include "designer/tools/VideoSettingsPages.h"
#include "foundation/files/Execute.h"
#include "foundation/files/Locations.h"
#include "foundation/settings/GormPathList.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/ListEditing.h"
#include "foundation/widgets/SystemFont.h"
#include "platform/Paths.h"
#include "toolkit/Exception.h"
#include "toolkit/graphics/PictureFilter.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/WaitCursor.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

const QString Section = "AviMakerDlg";
const QString PreviewSection = "AviMakerDlg\\Preview";
constexpr int HelpContext = 201;
constexpr QSize DefaultSize(680, 560);
constexpr QSize ToolIconSize(16, 16);
constexpr int DefaultListWidth = 150;
constexpr int CountPanelWidth = 60;
constexpr int Margin = 8;

/// A line of the picture list: it shows the file's name and sorts by that.
class TPictureItem : public QListWidgetItem {
public:
    explicit TPictureItem(const QString& path) : QListWidgetItem(ExtractFileName(path)) { setData(Qt::UserRole, path); }
    bool operator<(const QListWidgetItem& other) const override { return AnsiCompareText(text(), other.text()) < 0; }
};

QString PathOf(const QListWidgetItem* item) {
    return item->data(Qt::UserRole).toString();
}

QString CountText(qsizetype count) {
    return QString::number(count) + (count == 1 ? " Bild" : " Bilder");
}

QString LastFolderOf(const TOpenDialog& dialog) {
    return dialog.FileName.isEmpty() ? dialog.InitialDir : ExtractFilePath(dialog.FileName);
}

QWidget* CreatePanel(const QString& caption, std::initializer_list<QWidget*> controls) {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel(caption));
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->setStretch(1, 1);
    return panel;
}

} // namespace

TAviMakerDlg::TAviMakerDlg(const TGormPathList& paths, QWidget* parent)
    : QDialog(parent), FIniName(paths.IniName()), FIniFormat(paths.IniFormat), FActions(this), FSplitter(new QSplitter),
      FList(new QListWidget), FPreview(new TFrmImgPreview), FPages(new TVideoSettingsPages),
      FCount(new QLabel(CountText(0))), FHint(new QLabel) {
    setWindowTitle("AVI-Video erstellen");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    SetHelpContext(*this, HelpContext);
    FAddImgDlg.Title = "Bilder hinzufügen";
    FAddImgDlg.Filter = PictureFilter();
    FAddImgDlg.MultiSelect = true;
    FSaveDlg.Filter = "AVI-Dateien (*.avi)|*.avi";
    FSaveDlg.DefaultExt = "avi";
    CreateActions();
    FillSplitter();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setMenuBar(CreateMenu());
    layout->addWidget(CreateToolBar());
    layout->addWidget(FSplitter, 1);
    layout->addWidget(CreateStatusBar());

    SetFormSystemFont(*this);
    resize(DefaultSize);
    auto* saver = new TWndStateSaver(this);
    saver->SavePosition = true;
    saver->SetIniNameAndFormat(paths);
    LoadSettings();
    UpdateActions();
}

TAviMakerDlg::~TAviMakerDlg() {
    FList->disconnect(this);
    TQivIni ini(FIniName, FIniFormat);
    ini.WriteInteger(Section, "lbBilderWidth", FListWidth);
    ini.WriteString(Section, "DirOpen", LastFolderOf(FAddImgDlg));
    ini.WriteString(Section, "DirSave", LastFolderOf(FSaveDlg));
    FPages->SaveToIni(ini, Section);
    FPreview->SaveToIni(ini, PreviewSection);
}

void TAviMakerDlg::CreateActions() {
    FActions.AddAll({
        {"acCreateAvi", "AVI-Video erstellen...", [this] { CreateAvi(); }, "document-save"},
        {"acPlay", "Abspielen", [this] { Play(); }, "media-playback-start"},
        {"acAdd", "Hinzufügen...", [this] { Add(); }, "list-add", "Ins", "Bilder hinzufügen..."},
        {"acDel", "Entfernen...", [this] { Delete(); }, "list-remove", "Del", "Bild entfernen..."},
        {"acUp", "Nach oben", [this] { Move(-1); }, "go-up", nullptr, "Bild nach oben"},
        {"acDown", "Nach unten", [this] { Move(+1); }, "go-down", nullptr, "Bild nach unten"},
        {"acSort", "Sortieren", [this] { Sort(); }, "view-sort-ascending", nullptr, "Bilder alphabetisch sortieren"},
        {"acHelp", "Hilfe...", [this] { ShowHelpFor(*this); }, "help-contents"},
        {"acExit", "Beenden", [this] { reject(); }, "application-exit"},
    });
    FActions["acDel"]->setShortcutContext(Qt::WidgetShortcut);
    FList->addAction(FActions["acDel"]);
}

QMenuBar* TAviMakerDlg::CreateMenu() {
    auto* bar = new QMenuBar;
    FActions.AddTo(*bar->addMenu("&Datei"), {"acCreateAvi", "acPlay", "-", "acExit"});
    FActions.AddTo(*bar->addMenu("&Bilder"), {"acAdd", "acDel", "-", "acUp", "acDown", "acSort"});
    FActions.AddTo(*bar->addMenu("&Hilfe"), {"acHelp"});
    return bar;
}

QWidget* TAviMakerDlg::CreateToolBar() {
    auto* bar = new QToolBar;
    bar->setIconSize(ToolIconSize);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FActions.AddTo(*bar, {"acAdd", "acDel", "acUp", "acDown", "acSort", "-", "acCreateAvi", "acPlay", "-", "acHelp"});
    // Only the main steps show their captions.
    for (const auto name : {"acDel", "acUp", "acDown", "acSort", "acHelp"})
        FActions[name]->setPriority(QAction::LowPriority);
    return bar;
}

void TAviMakerDlg::FillSplitter() {
    FList->setObjectName("lbBilder");
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(FList, &QListWidget::itemSelectionChanged, this, &TAviMakerDlg::SelectionChanged);
    connect(FList, &QListWidget::currentRowChanged, this, &TAviMakerDlg::UpdateActions);
    FPreview->ImageName = "Bilder";
    FPreview->IniName = FIniName;
    FPreview->IniFormat = FIniFormat;

    FSplitter->setContentsMargins(Margin, Margin, Margin, Margin);
    FSplitter->setHandleWidth(Margin);
    FSplitter->setChildrenCollapsible(false);
    FSplitter->addWidget(CreatePanel("Bilder", {FList}));
    FSplitter->addWidget(CreatePanel("Bildvorschau", {FPreview, FPages}));
    FSplitter->setStretchFactor(1, 1);
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] { FListWidth = FSplitter->sizes().first(); });
}

QWidget* TAviMakerDlg::CreateStatusBar() {
    FCount->setObjectName("lCount");
    FCount->setAlignment(Qt::AlignCenter);
    FCount->setMinimumWidth(CountPanelWidth);
    FHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* bar = new QStatusBar;
    bar->addWidget(FCount);
    bar->addWidget(FHint, 1);
    return bar;
}

void TAviMakerDlg::LoadSettings() {
    const TQivIni ini(FIniName, FIniFormat);
    FListWidth = ini.ReadInteger(Section, "lbBilderWidth", DefaultListWidth);
    FSplitter->setSizes({FListWidth, 1});
    FAddImgDlg.InitialDir = ini.ReadString(Section, "DirOpen");
    FSaveDlg.InitialDir = ini.ReadString(Section, "DirSave");
    FPages->LoadFromIni(ini, Section);
    FPreview->LoadFromIni(ini, PreviewSection);
}

bool TAviMakerDlg::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip)
        return QDialog::event(event);
    FHint->setText(u' ' + static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void TAviMakerDlg::reject() {
    if (!FModified || Confirm("Das Video wurde noch nicht gespeichert.\r\n\r\nFenster schließen?"))
        QDialog::reject();
}

void TAviMakerDlg::AddImgs(const QStringList& files) {
    for (const QString& file : files)
        FList->addItem(new TPictureItem(file));
    FList->setCurrentRow(FList->count() - 1, QItemSelectionModel::ClearAndSelect);
    Sort();
}

QStringList TAviMakerDlg::Pictures() const {
    QStringList paths;
    for (int row = 0; row < FList->count(); ++row)
        paths.append(PathOf(FList->item(row)));
    return paths;
}

void TAviMakerDlg::ListChanged() {
    FModified = true;
    FCount->setText(CountText(FList->count()));
    UpdateActions();
}

void TAviMakerDlg::UpdateActions() {
    const int row = FList->currentRow();
    FActions["acDel"]->setEnabled(FList->selectionModel()->hasSelection());
    FActions["acCreateAvi"]->setEnabled(FList->count() > 0);
    FActions["acUp"]->setEnabled(row > 0);
    FActions["acDown"]->setEnabled(row >= 0 && row < FList->count() - 1);
}

void TAviMakerDlg::SelectionChanged() {
    const QList<QListWidgetItem*> selected = FList->selectedItems();
    FPreview->LoadImage(selected.size() == 1 ? PathOf(selected.first()) : QString());
    UpdateActions();
}

void TAviMakerDlg::Add() {
    if (FAddImgDlg.Execute())
        AddImgs(FAddImgDlg.Files);
}

void TAviMakerDlg::Delete() {
    const QList<QListWidgetItem*> selected = FList->selectedItems();
    if (!Confirm(CountText(selected.size()) + " entfernen?"))
        return;
    FList->clearSelection();
    qDeleteAll(selected);
    ListChanged();
}

void TAviMakerDlg::Move(int delta) {
    if (ListBoxMoveSelected(*FList, delta))
        ListChanged();
}

void TAviMakerDlg::Sort() {
    FList->sortItems();
    FList->scrollToItem(FList->currentItem());
    ListChanged();
}

void TAviMakerDlg::CreateAvi() {
    if (!FPages->Check() || !FSaveDlg.Execute())
        return;
    try {
        if (!MakeVideo(FSaveDlg.FileName))
            return;
    } catch (const Exception& error) {
        ShowError(error.Message());
        return;
    }
    FAviFile = FSaveDlg.FileName;
    FModified = false;
    if (FPages->OpenAfterCreate() && FileExists(FAviFile))
        ExecuteInOwnFolder(FAviFile);
}

bool TAviMakerDlg::MakeVideo(const QString& target) {
    const QString tempName = GetTempDir() + "VantreloAviTemp";
    const QTemporaryDir temp(ResolvePath(tempName));
    if (!temp.isValid())
        throw EInOutError(Format("Der Temp-Ordner \"%s\" konnte nicht angelegt werden.", tempName));

    const TVideoSettings settings = FPages->Settings();
    std::optional<TWaitCursor> waitCursor(std::in_place);
    const TVideoFrames frames = MakeVideoFrames(Pictures(), settings.Size, temp.path());
    if (!frames.Errors.isEmpty()) {
        waitCursor.reset();
        if (MessageDlgWithList("Bei folgenden Quelldateien sind folgende Fehler aufgetreten. Video trotzdem erstellen?",
                               mtError, {mrYes, mrNo}, frames.Errors) != mrYes)
            return false;
        waitCursor.emplace();
    }
    EncodeVideo(settings, frames.Files, target);
    return true;
}

void TAviMakerDlg::Play() {
    if (FList->count() == 0) {
        if (Confirm(
                "Das Video kann nicht abgespielt werden, da keine Bilder vorhanden sind.\r\n\r\nBilder hinzufügen?"))
            Add();
    } else if (!FAviFile.isEmpty() && !FModified) {
        ExecuteInOwnFolder(FAviFile);
    } else if (Confirm("Das Video kann nicht abgespielt werden, da es noch nicht erstellt oder geändert wurde.\r\n\r\n"
                       "Video erstellen?")) {
        CreateAvi();
    }
}
