#include "designer/dialogs/OptioDesDlg.h"

#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/HelpSystem.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int HelpContext = 206;
constexpr int MaxNameLength = 50;
constexpr int MaxAuthorLength = 300;
constexpr int EditWidth = 260;

} // namespace

TGridMode GridModeOf(const TDesignOptions& options) {
    return options.rgRaster == gmNone || options.rgRaster == gmUser ? TGridMode(options.rgRaster) : gmStandard;
}

TOptioDesDlg::TOptioDesDlg(const TDesignOptions& options, QWidget* parent)
    : QDialog(parent), FName(new QLineEdit), FAuthor(new QLineEdit), FGridMode(new QButtonGroup(this)),
      FGridStep(new QSpinBox) {
    setWindowTitle("Designer Einstellungen");
    SetHelpContext(*this, HelpContext);

    auto* buttons = CreateOkCancel(*this);
    AddHelpButton(*buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(BuildDesignGroup());
    layout->addWidget(BuildGridGroup());
    layout->addWidget(buttons);

    FName->setText(options.Name);
    FAuthor->setText(options.Autor);
    FGridMode->button(GridModeOf(options))->setChecked(true);
    FGridStep->setValue(options.udRaster);
}

QWidget* TOptioDesDlg::BuildDesignGroup() {
    FName->setObjectName("eDesName");
    FName->setMaxLength(MaxNameLength);
    FName->setMinimumWidth(EditWidth);
    FAuthor->setObjectName("eDesAutor");
    FAuthor->setMaxLength(MaxAuthorLength);

    auto* group = new QGroupBox("Design");
    auto* form = new QFormLayout(group);
    form->addRow("Name", FName);
    form->addRow("Autor/Copyright", FAuthor);
    return group;
}

QWidget* TOptioDesDlg::BuildGridGroup() {
    FGridMode->setObjectName("rgRaster");
    FGridMode->addButton(new QRadioButton("Kein Raster"), gmNone);
    FGridMode->addButton(new QRadioButton("Standard: 8 Pixel"), gmStandard);
    FGridMode->addButton(new QRadioButton("Eigenes:"), gmUser);
    FGridStep->setObjectName("udRaster");
    FGridStep->setRange(1, MaxUserGridStep);

    auto* userRow = new QHBoxLayout;
    userRow->addWidget(FGridMode->button(gmUser));
    userRow->addWidget(FGridStep);
    userRow->addStretch();

    auto* group = new QGroupBox("Raster");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(FGridMode->button(gmNone));
    layout->addWidget(FGridMode->button(gmStandard));
    layout->addLayout(userRow);
    return group;
}

void TOptioDesDlg::SaveTo(TDesignOptions& options) const {
    options.Name = FName->text();
    options.Autor = FAuthor->text();
    options.rgRaster = FGridMode->checkedId();
    options.udRaster = FGridStep->value();
}
