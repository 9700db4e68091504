#include "components/choosers/ProductBanner.h"

#include "foundation/identity/RegMasterDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int AppIconSide = 32;
constexpr int Margin = 16;
constexpr int LargestNamePoints = 16;
constexpr int SmallestNamePoints = 9;

QLabel* CreateLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TProductBanner::TProductBanner(QWidget* parent)
    : QWidget(parent), FName(CreateLabel("lProduktName")), FVersion(CreateLabel("lVersion")),
      FLogo(CreateLabel("iVendorLogo")) {
    QLabel* icon = CreateLabel("iAppIcon");
    icon->setPixmap(QApplication::windowIcon().pixmap(AppIconSide));
    FName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setHorizontalSpacing(Margin);
    layout->setVerticalSpacing(0);
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(FName, 0, 1);
    layout->addWidget(FVersion, 1, 1);
    layout->addWidget(FLogo, 0, 2, 2, 1);
    layout->setColumnStretch(1, 1);
    icon->setVisible(!icon->pixmap().isNull());
}

void TProductBanner::SetIdentity(const TRegMasterDlg* identity) {
    QImage logo;
    if (identity)
        logo = identity->VendorLogoTransparent ? identity->VendorLogo.TransparentImage() : identity->VendorLogo.Image();
    FLogo->setPixmap(QPixmap::fromImage(logo));
    FName->setText(identity ? identity->AppName() : QString());
    FVersion->setText(identity ? "Version " + identity->Version : QString());
    layout()->activate();
    FitName();
}

void TProductBanner::resizeEvent(QResizeEvent*) {
    FitName();
}

void TProductBanner::FitName() {
    QFont font = this->font();
    font.setBold(true);
    font.setPointSize(LargestNamePoints);
    while (font.pointSize() > SmallestNamePoints &&
           QFontMetrics(font).horizontalAdvance(FName->text()) > FName->width())
        font.setPointSize(font.pointSize() - 1);
    FName->setFont(font);
}
