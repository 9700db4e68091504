#include "player/dialogs/HeadlineForm.h"

#include "foundation/widgets/SizeGrip.h"
#include "foundation/widgets/SystemFont.h"
#include "menu/controls/QivBevel.h"
#include "toolkit/ui/Icons.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int Margin = 10;
constexpr int Spacing = 8;
constexpr int IconSize = 32;

QIcon ProgramIcon() {
    return QApplication::windowIcon().isNull() ? Icon("mimetypes/22/application-x-cd-image")
                                               : QApplication::windowIcon();
}

QWidget* CreateBand(const QIcon& icon, QLabel* headline) {
    auto* picture = new QLabel;
    picture->setPixmap(icon.pixmap(IconSize));

    auto* band = new QWidget;
    band->setAutoFillBackground(true);
    band->setBackgroundRole(QPalette::Base);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(Margin, Margin, Margin, Margin);
    row->setSpacing(Margin);
    row->addWidget(picture);
    row->addWidget(headline, 1);
    return band;
}

} // namespace

THeadlineForm::THeadlineForm(QWidget* parent, const QIcon& icon)
    : QDialog(parent), FHeadline(NewPlainLabel("lTitle")), FBody(new QVBoxLayout), FLeftButtons(new QHBoxLayout),
      FRightButtons(new QHBoxLayout) {
    SetFormSystemFont(*this);
    QFont bold = font();
    bold.setBold(true);
    FHeadline->setFont(bold);
    FHeadline->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addLayout(FLeftButtons);
    buttons->addStretch();
    buttons->addLayout(FRightButtons);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(Margin, Margin, Margin, Margin);
    content->setSpacing(Spacing);
    content->addLayout(FBody, 1);
    content->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(CreateBand(icon.isNull() ? ProgramIcon() : icon, FHeadline));
    layout->addWidget(new TQivBevel(bsTopLine));
    layout->addLayout(content, 1);
}

QPushButton* THeadlineForm::AddButton(const QString& name, const QString& caption, bool left) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    (left ? FLeftButtons : FRightButtons)->addWidget(button);
    return button;
}

void THeadlineForm::MakeSizable(QSize minimum) {
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumSize(minimum);
    resize(minimum);
    new TSizeGrip(this);
}

QLabel* NewPlainLabel(const QString& name, const QString& text) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}
