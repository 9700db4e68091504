#include "designer/tools/IcoConvDlg.h"

#include "components/colors/ColorSwatch.h"
#include "components/colors/PickMarks.h"
#include "designer/tools/Layer.h"
#include "foundation/files/EntryChecks.h"
#include "foundation/files/Saving.h"
#include "foundation/graphics/Colors.h"
#include "foundation/graphics/IconFile.h"
#include "foundation/graphics/Pictures.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/KeyFilters.h"
#include "foundation/widgets/SystemFont.h"
#include "menu/controls/EditExtStr.h"
#include "toolkit/graphics/PictureFilter.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/CursorClip.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int HelpContext = 203;
constexpr int IconSide = 32;
constexpr int Zoom = 4;
constexpr int MaxPathLength = 255;
constexpr QSize SwatchSize(40, 22);

TEditExtStr* CreateFileField(const QString& name, const QString& caption, TRequestValue picker) {
    auto* field = new TEditExtStr;
    field->setObjectName(name);
    field->SetCaption(caption);
    field->SetMaxLength(MaxPathLength);
    field->SetRequestField(rfOne);
    field->OnRequest1Value = std::move(picker);
    InstallKeyFilter(field->eValue(), FilterPathKey);
    return field;
}

void PickSource(QString& fileName, bool& accept) {
    TOpenDialog dialog;
    dialog.Filter = PictureFilter();
    if (FileExists(fileName))
        dialog.FileName = fileName;
    accept = dialog.Execute();
    fileName = dialog.FileName;
}

void PickTarget(QString& fileName, bool& accept) {
    TSaveDialog dialog;
    dialog.Filter = "Icons (*.ico)|*.ico";
    dialog.DefaultExt = "ico";
    dialog.FileName = fileName;
    dialog.OverwritePrompt = false;
    accept = dialog.Execute();
    fileName = dialog.FileName;
}

QPoint PixelAt(QPoint magnified) {
    return {std::clamp(magnified.x() / Zoom, 0, IconSide - 1), std::clamp(magnified.y() / Zoom, 0, IconSide - 1)};
}

/// A framed square for a picture of that size.
QLabel* CreateView(const QString& name, int side, QPalette::ColorRole background) {
    auto* view = new QLabel;
    view->setObjectName(name);
    view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    view->setAlignment(Qt::AlignCenter);
    view->setBackgroundRole(background);
    view->setAutoFillBackground(true);
    view->setFixedSize(QSize(side, side).grownBy(view->contentsMargins()));
    return view;
}

} // namespace

TIcoConvDlg::TIcoConvDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Icon-Konverter");
    SetHelpContext(*this, HelpContext);
    FSourceFile = CreateFileField("eBmpFile", "Quellbild", PickSource);
    FIconFile = CreateFileField("eIcoFile", "Icon speichern als", PickTarget);
    connect(FSourceFile, &TEditExtStr::OnChange, this, &TIcoConvDlg::LoadSource);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addLayout(CreatePictures());
    middle->addLayout(CreateTransparency());

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addWidget(FSourceFile);
    layout->addWidget(FIconFile);
    layout->addLayout(middle);
    layout->addWidget(CreateButtons());
    SetFormSystemFont(*this);
}

QLayout* TIcoConvDlg::CreatePictures() {
    constexpr int Padding = 16;
    FSourceView = CreateView("iBmp", IconSide + Padding, QPalette::Base);
    FIconView = CreateView("iIco", IconSide + Padding, QPalette::Window);
    FMagnified = CreateView("iBmpBig", IconSide * Zoom, QPalette::Base);
    FPosition = new QLabel("0, 0");
    FPosition->setObjectName("lBmpPos");
    CreateGridLayer();

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel("Quelle"), 0, 0);
    grid->addWidget(FSourceView, 1, 0, Qt::AlignTop);
    grid->addWidget(new QLabel("Icon"), 2, 0, Qt::AlignBottom);
    grid->addWidget(FIconView, 3, 0);
    grid->addWidget(new QLabel("Vergrößerung"), 0, 1);
    grid->addWidget(FMagnified, 1, 1, 3, 1);
    grid->addWidget(FPosition, 4, 1, Qt::AlignHCenter);
    return grid;
}

void TIcoConvDlg::CreateGridLayer() {
    auto* layer = new TLayer(FMagnified);
    layer->setGeometry(FMagnified->contentsRect());
    layer->SetBorderStyle(TControl::bsSingle);
    layer->SetGridStyle(gsLine);
    layer->SetGridColor(clGray);
    layer->SetGridStep(Zoom);
    layer->SetGrid(true);
    layer->setCursor(EyedropperCursor());
    connect(layer, &TLayer::OnMouseMove, this, [this](QPoint point) { ShowPixelUnderMouse(PixelAt(point)); });
    connect(layer, &TLayer::OnMouseDown, this, [this, layer](QPoint point) {
        ClipCursorToControl(*layer);
        SetTransparentPixel(PixelAt(point));
    });
    connect(layer, &TLayer::OnMouseUp, this, ReleaseCursorClip);
}

QLayout* TIcoConvDlg::CreateTransparency() {
    FColorUnderMouse = new TColorSwatch("pTransColorPrev", SwatchSize);
    FTransparentColor = new TColorSwatch("pTransColor", SwatchSize);
    FTransparent = new QCheckBox("Transparente Farbe");
    FTransparent->setObjectName("cbTransparent");
    auto* note = new QLabel("Wählen Sie in der Vergrößerung die transparente Farbe per Mausklick aus.");
    note->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    grid->setRowStretch(0, 1);
    grid->addWidget(new QLabel("Farbe unter Mauszeiger"), 1, 0);
    grid->addWidget(FColorUnderMouse, 1, 1);
    grid->addWidget(FTransparent, 2, 0);
    grid->addWidget(FTransparentColor, 2, 1);
    grid->addWidget(note, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    return grid;
}

QWidget* TIcoConvDlg::CreateButtons() {
    auto* buttons = new QDialogButtonBox;
    QPushButton* convert = buttons->addButton("Konvertieren", QDialogButtonBox::AcceptRole);
    convert->setObjectName("btnConvert");
    convert->setDefault(true);
    buttons->addButton("Schließen", QDialogButtonBox::RejectRole)->setObjectName("btnClose");
    AddHelpButton(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TIcoConvDlg::Convert);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    return buttons;
}

void TIcoConvDlg::LoadSource() {
    if (!FileExists(FSourceFile->Value()))
        return;
    try {
        // Not smoothed: mixed colours would leave a fringe around the transparent one.
        FSource = LoadPictureAsBitmap(FSourceFile->Value()).scaled(IconSide, IconSide);
    } catch (const Exception& error) {
        return ShowError(error.Message());
    }
    FSourceView->setPixmap(QPixmap::fromImage(FSource));
    FMagnified->setPixmap(QPixmap::fromImage(FSource.scaled(FSource.size() * Zoom)));
    FIconView->clear();
    SetTransparentPixel({0, 0});
}

TColor TIcoConvDlg::ColorAt(QPoint pixel) const {
    return FSource.isNull() ? clWhite : PixelToColor(FSource.pixel(pixel));
}

void TIcoConvDlg::ShowPixelUnderMouse(QPoint pixel) {
    FColorUnderMouse->SetColor(ColorAt(pixel));
    FPosition->setText(Format("%d, %d", pixel.x() + 1, pixel.y() + 1));
}

void TIcoConvDlg::SetTransparentPixel(QPoint pixel) {
    FTransparentPixel = pixel;
    FTransparentColor->SetColor(ColorAt(pixel));
    ShowPixelUnderMouse(pixel);
}

bool TIcoConvDlg::CheckTarget() const {
    const QString fileName = FIconFile->Value();
    if (!CheckFileFolderAndName(fileName, FIconFile->Caption(), {}, true))
        return false;
    if (!fileName.endsWith(".ico", Qt::CaseInsensitive)) {
        ShowError(Format("Der Icon-Dateiname unter \"%s\" muss mit .ico enden.", FIconFile->Caption()));
        return false;
    }
    return ConfirmOverwrite(fileName);
}

void TIcoConvDlg::Convert() {
    if (FSource.isNull())
        return ShowError("Icon konnte nicht konvertiert werden! Bitte wählen Sie eine Quelldatei.");
    if (!CheckTarget())
        return;

    const QString fileName = FIconFile->Value();
    FIconView->clear();
    try {
        SaveBitmapAsIcon(FSource, fileName,
                         FTransparent->isChecked() ? std::optional(FTransparentPixel) : std::nullopt);
        FIconView->setPixmap(QPixmap::fromImage(TPicture::FromFile(fileName).Image()));
    } catch (const Exception& error) {
        return ShowError(Format("%s\r\nDatei \"%s\" ist evtl. schreibgeschützt.", error.Message(), fileName));
    }
    ShowInfo("Icon erfolgreich erzeugt.");
}
