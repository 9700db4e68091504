#include "designer/tools/QivImageListEditorDlg.h"

#include "components/choosers/Lanczos.h"
#include "components/lists/MessageDlgWithList.h"
#include "designer/tools/QivImageListEditor.h"
#include "designer/tools/ToolButtons.h"
#include "foundation/graphics/Pictures.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/SystemFont.h"
#include "toolkit/graphics/PictureFilter.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/WaitCursor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <numeric>

namespace {

constexpr QSize MinimumSize(540, 250);
constexpr QSize DefaultSize(630, 460);
constexpr int TileMargin = 14;
constexpr int ChooserChars = 6;
constexpr int TransparentPixelRow = 15;

void AddPictureFile(TImageList& images, const QString& fileName) {
    const QImage bitmap = ResampleLanczos3(LoadPictureAsBitmap(fileName), images.Size());
    images.AddMasked(bitmap, FromQColor(bitmap.pixelColor(0, std::min(TransparentPixelRow, bitmap.height() - 1))));
}

QImage DrawImageStrip(const TImageList& images, const QList<int>& indexes) {
    QImage strip = FilledBitmap({int(indexes.size()) * images.Width(), images.Height()}, clFuchsia);
    QPainter painter(&strip);
    for (const int index : indexes) {
        painter.drawImage(0, 0, images.Image(index));
        painter.translate(images.Width(), 0);
    }
    painter.end();
    return strip;
}

} // namespace

TQivImageListEditorDlg::TQivImageListEditorDlg(const TQivImageListEditor& editor, QWidget* parent)
    : QDialog(parent), FImageList(editor.ImageList), FImages(new QListWidget) {
    setWindowTitle(editor.Caption.isEmpty() ? "Bilderlisten-Editor" : editor.Caption);
    setSizeGripEnabled(true);
    FOpenPicDlg.Filter = PictureFilter();
    FOpenPicDlg.MultiSelect = true;
    FSaveDlg.Filter = "Bitmap (*.bmp)|*.bmp";
    FSaveDlg.DefaultExt = "bmp";

    auto* layout = new QHBoxLayout(this);
    auto* groups = new QVBoxLayout;
    layout->addLayout(groups, 1);
    groups->addWidget(CreateImagesGroup(), 1);
    if (!editor.UserImgIdx1Caption.isEmpty())
        groups->addWidget(CreateSettingsGroup(editor));
    layout->addWidget(CreateCloseButtons(editor.HelpContext));

    ShowImages();
    for (int number = 0; number < FChoosers.size(); ++number)
        FChoosers[number]->setCurrentIndex(number == 0 ? editor.UserImgIdx1 : editor.UserImgIdx2);
    SetFormSystemFont(*this);
    setMinimumSize(minimumSizeHint().expandedTo(MinimumSize));
    resize(DefaultSize);
    auto* saver = new TWndStateSaver(this);
    saver->IniName = editor.IniName;
    saver->IniFormat = editor.IniFormat;
}

QGroupBox* TQivImageListEditorDlg::CreateImagesGroup() {
    FImages->setObjectName("lvImages");
    FImages->setViewMode(QListView::IconMode);
    FImages->setMovement(QListView::Static);
    FImages->setResizeMode(QListView::Adjust);
    FImages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FImages->setIconSize(FImageList.Size());
    FImages->setGridSize(FImageList.Size() + QSize(2 * TileMargin, fontMetrics().height() + TileMargin));
    connect(FImages, &QListWidget::itemSelectionChanged, this, &TQivImageListEditorDlg::UpdateButtons);
    new QShortcut(Qt::Key_Delete, FImages, this, &TQivImageListEditorDlg::Delete, Qt::WidgetShortcut);

    FDelete = CreateButton("btnDel", "Löschen", "list-remove", [this] { Delete(); });
    FExport = CreateButton("btnExport", "Exportieren...", "document-export", [this] { Export(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CreateButton("btnAdd", "Hinzufügen...", "list-add", [this] { Add(); }));
    buttons->addWidget(FDelete);
    buttons->addWidget(CreateButton("btnDelAll", "Alle löschen...", "edit-delete", [this] { DeleteAll(); }));
    buttons->addWidget(FExport);
    buttons->addStretch();

    auto* group = new QGroupBox("Bilder");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(FImages);
    layout->addLayout(buttons);
    return group;
}

QGroupBox* TQivImageListEditorDlg::CreateSettingsGroup(const TQivImageListEditor& editor) {
    auto* group = new QGroupBox("Einstellungen");
    group->setObjectName("gbSettings");
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (const QString& caption : {editor.UserImgIdx1Caption, editor.UserImgIdx2Caption}) {
        if (caption.isEmpty())
            continue;
        auto* chooser = new QComboBox;
        FChoosers.append(chooser);
        chooser->setObjectName(Format("cbUserImgIdx%d", FChoosers.size()));
        chooser->setIconSize(FImageList.Size());
        chooser->setMinimumContentsLength(ChooserChars);
        form->addRow("Bild für " + caption, chooser);
    }
    return group;
}

QWidget* TQivImageListEditorDlg::CreateCloseButtons(int helpContext) {
    QDialogButtonBox* buttons = CreateOkCancel(*this, Qt::Vertical);
    SetHelpContext(*this, helpContext);
    if (helpContext > 0)
        AddHelpButton(*buttons);
    return buttons;
}

void TQivImageListEditorDlg::StoreIn(TQivImageListEditor& editor) const {
    editor.ImageList = FImageList;
    for (int number = 0; number < FChoosers.size(); ++number)
        (number == 0 ? editor.UserImgIdx1 : editor.UserImgIdx2) = FChoosers[number]->currentIndex();
}

void TQivImageListEditorDlg::FillCbUserImgIdx() {
    for (QComboBox* chooser : FChoosers) {
        const int chosen = chooser->currentIndex();
        chooser->clear();
        for (int index = 0; index < FImageList.Count(); ++index)
            chooser->addItem(FImageList.IconAt(index), QString::number(index + 1));
        chooser->setCurrentIndex(chosen);
    }
}

QList<int> TQivImageListEditorDlg::SelectedIndexes() const {
    QList<int> indexes;
    for (int index = 0; index < FImages->count(); ++index) {
        if (FImages->item(index)->isSelected())
            indexes.append(index);
    }
    return indexes;
}

void TQivImageListEditorDlg::ShowImages() {
    FImages->clear();
    for (int index = 0; index < FImageList.Count(); ++index)
        new QListWidgetItem(FImageList.IconAt(index), QString::number(index + 1), FImages);
    UpdateButtons();
    FillCbUserImgIdx();
}

void TQivImageListEditorDlg::UpdateButtons() {
    FDelete->setEnabled(FImages->selectionModel()->hasSelection());
    FExport->setEnabled(FImages->count() > 0);
}

void TQivImageListEditorDlg::Add() {
    if (!FOpenPicDlg.Execute())
        return;
    QStringList errors;
    for (const TWaitCursor waitCursor; const QString& fileName : FOpenPicDlg.Files) {
        try {
            AddPictureFile(FImageList, fileName);
        } catch (const Exception& error) {
            errors.append(Format("Datei \"%s\": %s", fileName, error.Message()));
        }
    }
    ShowImages();
    FImages->scrollToBottom();
    if (!errors.isEmpty())
        MessageDlgWithList("Beim Hinzufügen der folgenden Dateien sind folgende Fehler aufgetreten:", mtError, {mrOk},
                           errors);
}

void TQivImageListEditorDlg::Delete() {
    QList<int> indexes = SelectedIndexes();
    if (indexes.isEmpty())
        return;
    const int first = indexes.first();
    while (!indexes.isEmpty())
        FImageList.Delete(indexes.takeLast());
    ShowImages();
    FImages->setCurrentRow(std::min(first, FImages->count() - 1), QItemSelectionModel::ClearAndSelect);
}

void TQivImageListEditorDlg::DeleteAll() {
    if (!Confirm("Alle Bilder löschen?"))
        return;
    FImageList.Clear();
    ShowImages();
}

void TQivImageListEditorDlg::Export() {
    if (!FSaveDlg.Execute())
        return;
    QList<int> indexes = SelectedIndexes();
    if (indexes.isEmpty()) {
        indexes.resize(FImageList.Count());
        std::iota(indexes.begin(), indexes.end(), 0);
    }
    try {
        const TWaitCursor waitCursor;
        TPicture(DrawImageStrip(FImageList, indexes)).SaveToFile(FSaveDlg.FileName);
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}
