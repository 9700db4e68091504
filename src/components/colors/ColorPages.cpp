#include "components/colors/ColorPages.h"

#include "components/colors/ColorPal.h"
#include "components/colors/PickImage.h"
#include "components/colors/ZorColorPicker.h"
#include "foundation/graphics/HSLUtils.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace {

constexpr int PageSide = 260;
constexpr int SpectrumSide = 256;
/// At this width the picker is just as high as a page.
constexpr int HarmonicWidth = 247;

/// Hue from left to right, and from white at the top through the pure hues to black.
QImage SpectrumImage() {
    constexpr double Last = SpectrumSide - 1;
    QImage image(SpectrumSide, SpectrumSide, QImage::Format_RGB32);
    for (int y = 0; y < SpectrumSide; ++y) {
        // No row of an even count lies exactly in the middle, but the pure hues must be there to pick.
        const double lightness = y == SpectrumSide / 2 ? 0.5 : 1 - y / Last;
        for (int x = 0; x < SpectrumSide; ++x)
            image.setPixel(x, y, ColorToPixel24(HSLToRGB({x / Last, 1, lightness})));
    }
    return image;
}

} // namespace

TColorPages::TColorPages(QWidget* parent) : QStackedWidget(parent) {
    setFixedSize(PageSide, PageSide);
    FUserPal = CreatePalette(qivPalList, "ColorPalUser", 16);
    // The usual white frame would not show among its white cells.
    FUserPal->SetActiveColorFrame(clRed);
    FUserPal->SelNoneIfNotFound = false;

    AddPage("16,7 Mio", "16,7 Mio. Farben", {CreateSpectrum()});
    AddPage("256", "256 Farben", {CreatePalette(qivPal256, "ColorPal256", 16)});
    AddPage("WinPal", "Windows-Paletten",
            {new QLabel("8 Farben"), CreatePalette(qivPal8, "ColorPal8", 8, 16), new QLabel("16 Farben"),
             CreatePalette(qivPal16, "ColorPal16", 8, 16), new QLabel("48 Farben"),
             CreatePalette(qivPalWin, "ColorPalWin", 8, 16)});
    AddPage("Web", "216 Webfarben",
            {new QLabel("216 Webfarben (Browser-Safe)"), CreatePalette(qivPalWeb216, "ColorPalWeb216", 18, 17)});
    AddPage("AddPal", "Zusätzliche Paletten",
            {new QLabel("Cremefarben"), CreatePalette(qivPalCreme, "ColorPalCreme", 8, 16),
             new QLabel("120 Webfarben Namen"), CreatePalette(qivPalWeb120, "ColorPalWeb120", 15, 18)});
    AddPage("Office", "Office", {CreatePalette(qivPalWordVista, "ColorPalOffice", 10)});
    AddPage("UserPal", "Benutzer-Palette", {FUserPal});
    AddPage("UserBild", "Benutzer-Bild", {CreateUserImage()});
    AddPage("Harmonic", "Harmonische Farbwahl", {CreateHarmonic()});
}

void TColorPages::ShowColor(TColor color, const QObject* source) {
    FColor = color;
    for (TColorPal* palette : FFollowingPalettes)
        palette->SetActiveColor(color);
    if (source != FHarmonic)
        FHarmonic->SetPickColor(color);
}

void TColorPages::SetUserImage(const QImage& image) {
    FUserImage->SetImage(image);
}

void TColorPages::AddPage(const QString& name, const QString& caption, const QList<QWidget*>& content) {
    auto* page = new QWidget;
    page->setObjectName(name);
    page->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->setAlignment(Qt::AlignTop);
    for (QWidget* control : content)
        layout->addWidget(control);
    addWidget(page);
}

/// The cells share the page's width, and are square unless a height is given.
TColorPal* TColorPages::CreatePalette(TQivPalette palette, const QString& name, int columns, int cellHeight) {
    auto* grid = new TColorPal;
    grid->setObjectName(name);
    grid->SetPalette(palette);
    grid->SetPalListFillAll(true);
    grid->SetColorWidth((PageSide - grid->FrameWidth()) / columns - grid->FrameWidth());
    grid->SetColorHeight(cellHeight > 0 ? cellHeight : grid->ColorWidth());
    grid->FitToColumns(columns);

    if (palette != qivPalList && palette != qivPalWeb216)
        FFollowingPalettes += grid;
    // The other two keep their selection, so a click on it has to bring its colour back.
    connect(grid, &TColorPal::OnAllowColorChanged, this,
            [this, grid](bool& doIt) { doIt = grid->ActiveColor() != FColor; });
    connect(grid, &TColorPal::OnColorChanged, this, [this, grid] {
        if (grid->ActiveColor() != clNone)
            emit OnPick(grid->ActiveColor(), grid);
    });
    return grid;
}

TPickImage* TColorPages::CreateImage(const QString& name) {
    auto* image = new TPickImage(name);
    connect(image, &TPickImage::OnPick, this, [this, image](TColor color) { emit OnPick(color, image); });
    return image;
}

QWidget* TColorPages::CreateSpectrum() {
    TPickImage* spectrum = CreateImage("iSpectrum");
    spectrum->SetImage(SpectrumImage());
    return spectrum;
}

QWidget* TColorPages::CreateUserImage() {
    FUserImage = CreateImage("iUserImage");
    auto* box = new QScrollArea;
    box->setFixedSize(size());
    box->setWidget(FUserImage);
    return box;
}

QWidget* TColorPages::CreateHarmonic() {
    FHarmonic = new TZorColorPicker;
    FHarmonic->setFixedWidth(HarmonicWidth);
    FHarmonic->SetEditVisible(false);
    connect(FHarmonic, &TZorColorPicker::OnColorChange, this, [this](TColor color) { emit OnPick(color, FHarmonic); });
    return FHarmonic;
}
