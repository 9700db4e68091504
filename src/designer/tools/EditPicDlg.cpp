#include "designer/tools/EditPicDlg.h"

#include "components/choosers/PictureBox.h"
#include "designer/tools/ToolButtons.h"
#include "foundation/files/PathText.h"
#include "foundation/graphics/Pictures.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/SystemFont.h"
#include "project/ShippedMaterial.h"
#include "toolkit/ui/MessageDlg.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr QSize MinimumSize(353, 331);
constexpr QSize DefaultSize(440, 400);
constexpr int HintMargin = 10;
constexpr int ButtonsGroup = 2;

QLabel* CreateHint() {
    auto* hint = new QLabel("Laden Sie eine Grafikdatei mit dem Schalter <B>Dateiauswahl</B>. Diese Datei muss sich "
                            "nicht im Projektverzeichnis befinden.");
    hint->setTextFormat(Qt::RichText);
    hint->setWordWrap(true);
    hint->setMargin(HintMargin);
    hint->setBackgroundRole(QPalette::Base);
    hint->setAutoFillBackground(true);
    return hint;
}

struct TSaveType {
    const char* Filter;
    const char* Extension;
    /// The picture's own bytes are a file of this type.
    bool AsItIs;
};

TSaveType SaveTypeOf(TPictureKind kind) {
    if (kind == pkIcon)
        return {"Icons (*.ico)|*.ico", "ico", true};
    if (kind == pkJpeg)
        return {"JPEG (*.jpg)|*.jpg", "jpg", true};
    return {"Bitmaps (*.bmp)|*.bmp", "bmp", kind == pkBitmap};
}

} // namespace

TEditPicDlg::TEditPicDlg(const TEditorContext& context, QWidget* parent) : QDialog(parent), FImage(new TPictureBox) {
    setWindowTitle("Grafikeditor");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    SetUpOpenDlg(context);
    FImage->setObjectName("pImage");
    FImage->SetCaption("(leer)");
    connect(FImage, &TPictureBox::OnDblClick, this, &TEditPicDlg::Load);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(HintMargin, 0, HintMargin, HintMargin);
    body->addWidget(FImage, 1);
    body->addLayout(CreateButtons());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(CreateHint());
    layout->addLayout(body, 1);

    SetPicture({});
    SetFormSystemFont(*this);
    setMinimumSize(minimumSizeHint().expandedTo(MinimumSize));
    resize(DefaultSize);
    (new TWndStateSaver(this))->SetIniNameAndFormat(context.Paths);
}

void TEditPicDlg::SetUpOpenDlg(const TEditorContext& context) {
    FOpenPicDlg.IniName = context.IniName();
    FOpenPicDlg.SetRegSection("EditPicDlg.OpenPicDlg");
    FOpenPicDlg.UseClipbrd = true;
    FOpenPicDlg.ActivePageInit = sopShipped;
    FOpenPicDlg.ShippedDirIndexInit = ButtonsGroup;
    FOpenPicDlg.ShowThumbnailsInit = FOpenPicDlg.ShowPreviewInit = true;
    FOpenPicDlg.SaveShippedDir = FOpenPicDlg.SaveActivePage = true;
    FOpenPicDlg.FavCommon = true;
    context.OfferProjectFolder(FOpenPicDlg);
    SetFilterOpenPicDlg(FOpenPicDlg, true);
}

QLayout* TEditPicDlg::CreateButtons() {
    FSave = CreateButton("btnSave", "&Speichern...", "document-save", [this] { Save(); });
    FDelete = CreateButton("btnDel", "&Entfernen", "edit-delete", [this] { SetPicture({}); });
    auto* edit = new QHBoxLayout;
    edit->addWidget(CreateButton("btnLoad", "&Dateiauswahl...", "document-open", [this] { Load(); }));
    edit->addWidget(FSave);
    edit->addWidget(FDelete);
    edit->addStretch();

    QDialogButtonBox* close = CreateOkCancel(*this, Qt::Horizontal);
    FOk = close->button(QDialogButtonBox::Ok);
    auto* rows = new QVBoxLayout;
    rows->addLayout(edit);
    rows->addWidget(close);
    return rows;
}

void TEditPicDlg::SetPicture(const TPicture& picture) {
    FPicture = picture;
    FImage->SetImage(picture.Image());
    FSave->setEnabled(!picture.IsEmpty());
    // A picture of an unknown kind shows nothing, but it is there and can be removed.
    FDelete->setEnabled(picture.Kind() != pkNone);
}

void TEditPicDlg::Load() {
    if (!FOpenPicDlg.Execute())
        return;
    FFileName = FOpenPicDlg.FileName;
    try {
        SetPicture(FOpenPicDlg.IsClipBrd ? FOpenPicDlg.Picture : TPicture::FromFile(FFileName));
        FOk->setFocus();
    } catch (const Exception& error) {
        SetPicture({});
        ShowError(error.Message());
    }
}

void TEditPicDlg::Save() {
    const TSaveType type = SaveTypeOf(FPicture.Kind());
    FSavePicDlg.Filter = type.Filter;
    FSavePicDlg.DefaultExt = type.Extension;
    if (!FSavePicDlg.FileName.isEmpty())
        FSavePicDlg.FileName = ForceFileExt(FSavePicDlg.FileName, type.Extension);
    if (!FSavePicDlg.Execute())
        return;
    try {
        (type.AsItIs ? FPicture : TPicture(GraphicToBitmap(FPicture))).SaveToFile(FSavePicDlg.FileName);
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}
