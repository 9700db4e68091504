#include "components/lists/PopupDlg.h"

#include "foundation/widgets/Placement.h"

#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int Margin = 8;
constexpr int ButtonGap = 3;
constexpr int CaptionPadding = 16;

} // namespace

TPopupDlg::TPopupDlg(QStringList items, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Items(std::move(items)) {}

int TPopupDlg::PopUpLeftBottom(const QWidget& control) {
    CreateButtons();
    return Run(control.mapToGlobal(QPoint(0, control.height())));
}

int TPopupDlg::PopUpLeftTop(const QWidget& control) {
    CreateButtons();
    return Run(control.mapToGlobal(QPoint()));
}

int TPopupDlg::PopUpCenterRightBottom(const QWidget& control) {
    CreateButtons();
    const QPoint wanted = control.mapToGlobal(QPoint(control.width() - width() / 2, control.height()));
    const QRect area = GetMonitorWorkArea(*control.screen());
    return Run({std::max(area.x(), std::min(wanted.x(), area.x() + area.width() - width())),
                std::max(area.y(), std::min(wanted.y(), area.y() + area.height() - height()))});
}

void TPopupDlg::reject() {
    if (AllowAbort)
        QDialog::reject();
}

void TPopupDlg::CreateButtons() {
    qDeleteAll(findChildren<QPushButton*>());
    int widest = 0;
    for (const QString& item : Items)
        widest = std::max(widest, fontMetrics().horizontalAdvance(item));
    const int buttonWidth = widest + CaptionPadding;

    int top = Margin;
    for (int index = 0; index < Items.size(); ++index) {
        auto* button = new QPushButton(Items[index], this);
        button->setGeometry(Margin, top, buttonWidth, button->sizeHint().height());
        top += button->height() + ButtonGap;
        connect(button, &QPushButton::clicked, this, [this, index] {
            ItemIndex = index;
            accept();
        });
    }
    setFixedSize(buttonWidth + 2 * Margin, top - ButtonGap + Margin);
}

int TPopupDlg::Run(QPoint topLeft) {
    ItemIndex = -1;
    if (!Items.isEmpty()) {
        move(topLeft);
        exec();
    }
    return ItemIndex;
}
