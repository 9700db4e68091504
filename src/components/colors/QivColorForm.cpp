#include "components/colors/QivColorForm.h"

#include "components/colors/ColorPages.h"
#include "components/colors/ColorPal.h"
#include "components/colors/ColorSwatch.h"
#include "components/colors/ColorValuePanel.h"
#include "components/colors/PickImage.h"
#include "components/colors/QivColorShotDlg.h"
#include "foundation/graphics/HSLUtils.h"
#include "foundation/graphics/Pictures.h"
#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/SystemFont.h"
#include "toolkit/graphics/PictureFilter.h"
#include "toolkit/io/Files.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSystemTrayIcon>

namespace {

constexpr char SettingsSection[] = "ColorPal";
constexpr char UserPalSection[] = "ColorPalUser";
constexpr QSize SwatchSize(72, 40);

QPushButton* AddButton(QLayout& row, const QString& name, const QString& caption, const QString& icon) {
    auto* button = new QPushButton(Icon(icon), caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

} // namespace

TQivColorForm::TQivColorForm(QWidget* parent)
    : THideableDialog(parent), FPageNames(new QComboBox(this)), FPages(new TColorPages(this)),
      FValues(new TColorValuePanel(this)) {
    setWindowTitle("Farbauswahl");
    connect(FPages, &TColorPages::OnPick, this, &TQivColorForm::SetColor);
    connect(FValues, &TColorValuePanel::OnPick, this, &TQivColorForm::SetColor);

    auto* values = new QVBoxLayout;
    values->addLayout(CreateSwatches());
    values->addStretch();
    values->addWidget(FValues);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addLayout(CreatePageChooser(), 0, 0);
    layout->addLayout(values, 0, 1);
    layout->addLayout(CreateButtons(), 1, 0, 1, 2);
    SetFormSystemFont(*this);
    SetDefaultColor(clNone);
}

QLayout* TQivColorForm::CreatePageChooser() {
    FPageNames->setObjectName("cbPalName");
    for (int page = 0; page < FPages->count(); ++page)
        FPageNames->addItem(FPages->widget(page)->windowTitle());
    connect(FPageNames, &QComboBox::currentIndexChanged, FPages, &TColorPages::setCurrentIndex);
    FBrightness = CreateSlider("iBrightness");
    FSaturation = CreateSlider("iSaturation");

    constexpr Qt::Alignment Above = Qt::AlignHCenter | Qt::AlignBottom;
    constexpr Qt::Alignment Below = Qt::AlignHCenter | Qt::AlignTop;
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->addWidget(FPageNames, 0, 0);
    grid->addWidget(FPages, 1, 0, Below);
    grid->addWidget(new QLabel("Hell."), 0, 1, Above);
    grid->addWidget(FBrightness, 1, 1, Below);
    grid->addWidget(new QLabel("Sätt."), 0, 2, Above);
    grid->addWidget(FSaturation, 1, 2, Below);
    return grid;
}

TColorSlider* TQivColorForm::CreateSlider(const QString& name) {
    auto* slider = new TColorSlider(name);
    connect(slider, &TPickImage::OnPick, this, [this, slider](TColor color) { SetColor(color, slider); });
    return slider;
}

QLayout* TQivColorForm::CreateSwatches() {
    FNewColor = new TColorSwatch("pColorNew", SwatchSize);
    FOldColor = new TColorSwatch("pColorOld", SwatchSize);
    FDefaultColor = new TColorSwatch("pDefColor", SwatchSize);
    FDefaultLabel = new QLabel("Standard");
    for (TColorSwatch* swatch : {FOldColor, FDefaultColor}) {
        swatch->setCursor(Qt::PointingHandCursor);
        connect(swatch, &TColorSwatch::OnClick, this, [this, swatch] { SetColor(swatch->Color()); });
    }

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    grid->addWidget(new QLabel("Neu"), 0, 0);
    grid->addWidget(FNewColor, 1, 0);
    grid->addWidget(new QLabel("Aktuell"), 0, 1);
    grid->addWidget(FOldColor, 1, 1);
    grid->addWidget(FDefaultLabel, 0, 2);
    grid->addWidget(FDefaultColor, 1, 2);
    grid->setColumnStretch(3, 1);
    return grid;
}

QLayout* TQivColorForm::CreateButtons() {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    connect(AddButton(*row, "btnPick", "&Einfangen...", "color-picker"), &QPushButton::clicked, this,
            &TQivColorForm::PickFromScreen);
    connect(AddButton(*row, "btnLoadImage", "Bild &laden...", "document-open"), &QPushButton::clicked, this,
            &TQivColorForm::ChooseUserImage);

    QPushButton* assign = AddButton(*row, "btnAssign", "Zuweisen", "color-fill");
    assign->setEnabled(false);
    connect(assign, &QPushButton::clicked, this, [this] { FPages->UserPal().ReplaceColor(FColor); });
    connect(FPages, &TColorPages::currentChanged, assign,
            [assign](int page) { assign->setEnabled(page == TColorPages::UserPalPage); });

    FButtons = CreateOkCancel(*this);
    row->addWidget(FButtons, 1);
    return row;
}

void TQivColorForm::LoadSettings(const QString& iniName, TQivIniFormat iniFormat) {
    FIniName = iniName;
    FIniFormat = iniFormat;
    const TQivIni ini(iniName, iniFormat);
    const int page = ini.ReadInteger(SettingsSection, "ActivePal");
    FPageNames->setCurrentIndex(FPages->widget(page) ? page : 0);
    FValues->NumSign().setChecked(ini.ReadBool(SettingsSection, "RGBwithNumSign", true));

    // A change of the palette's selected cell would count as the user's choice.
    const QSignalBlocker quiet(FPages->UserPal());
    FPages->UserPal().LoadFormIni(ini, UserPalSection);
}

void TQivColorForm::accept() {
    if (!FIniName.isEmpty()) {
        TQivIni ini(FIniName, FIniFormat);
        ini.WriteInteger(SettingsSection, "ActivePal", FPageNames->currentIndex());
        ini.WriteBool(SettingsSection, "RGBwithNumSign", FValues->NumSign().isChecked());
        FPages->UserPal().SaveToIni(ini, UserPalSection);
    }
    THideableDialog::accept();
}

void TQivColorForm::SetUserColor(TColor color) {
    FOldColor->SetColor(ColorTo24Bit(color));
    SetColor(FOldColor->Color());
}

void TQivColorForm::SetDefaultColor(TColor color) {
    FDefaultColor->SetColor(color);
    FDefaultColor->setVisible(color != clNone);
    FDefaultLabel->setVisible(color != clNone);
}

void TQivColorForm::SetRGBText(const QString& text) {
    if (!text.isEmpty())
        FValues->SetRGBText(text);
}

void TQivColorForm::SetUserImage(const QString& fileName) {
    if (FileExists(fileName))
        LoadUserImage(fileName);
}

void TQivColorForm::ShowOnlyCloseButton() {
    FButtons->setStandardButtons(QDialogButtonBox::NoButton);
    FButtons->addButton("Schließen", QDialogButtonBox::AcceptRole);
}

void TQivColorForm::ShowPickerIcon() {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    auto* icon = new QSystemTrayIcon(Icon("color-picker"), this);
    icon->setToolTip(windowTitle());
    // The icon can also be clicked while the eyedropper is at work.
    connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && isVisible())
            PickFromScreen();
    });
    icon->show();
}

void TQivColorForm::SetColor(TColor color, const QObject* source) {
    FColor = color;
    FNewColor->SetColor(color);
    FValues->ShowColor(color, source);
    FPages->ShowColor(color, source);
    // A slider must not shift under the mouse that drags it.
    if (source != FBrightness && source != FSaturation) {
        const THsl hsl = RGBToHSL(color);
        FBrightness->SetColors(clWhite, color, clBlack);
        FSaturation->SetColors(HSLToRGB({hsl.H, 1, hsl.L}), color, HSLToRGB({hsl.H, 0, hsl.L}));
    }
}

void TQivColorForm::PickFromScreen() {
    const THiddenWindows hidden({this});
    emit OnBeforePickColor();
    const auto after = qScopeGuard([this] { emit OnAfterPickColor(); });
    TQivColorShotDlg eyedropper;
    if (eyedropper.Execute())
        SetColor(eyedropper.PickColor());
}

void TQivColorForm::ChooseUserImage() {
    TOpenDialog dialog(this);
    dialog.Filter = PictureFilter();
    if (dialog.Execute())
        LoadUserImage(dialog.FileName);
}

void TQivColorForm::LoadUserImage(const QString& fileName) {
    try {
        FPages->SetUserImage(LoadPictureAsBitmap(fileName));
        FPageNames->setCurrentIndex(TColorPages::UserImagePage);
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}
