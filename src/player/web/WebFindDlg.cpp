#include "player/web/WebFindDlg.h"

#include "foundation/widgets/SystemFont.h"
#include "player/Translator.h"
#include "player/web/JixWebBrowser.h"
#include "toolkit/ui/Icons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int InputWidth = 280;
constexpr int CornerMargin = 16;

/// The page shows a hit in its middle, where a dialog in the middle of the browser would hide it.
void PlaceInCorner(QWidget& dialog, const QWidget& browser) {
    dialog.adjustSize();
    const QRect area(browser.mapToGlobal(QPoint(0, 0)), browser.size());
    QPoint corner = area.bottomRight() - QPoint(dialog.width(), dialog.height()) - QPoint(CornerMargin, CornerMargin);
    if (const QScreen* screen = browser.screen()) {
        const QRect available = screen->availableGeometry();
        corner.setX(
            std::clamp(corner.x(), available.left(), std::max(available.left(), available.right() - dialog.width())));
        corner.setY(
            std::clamp(corner.y(), available.top(), std::max(available.top(), available.bottom() - dialog.height())));
    }
    dialog.move(corner);
}

} // namespace

TWebFindDlg::TWebFindDlg(TJixWebBrowser& browser)
    : QDialog(&browser), FBrowser(browser), FText(new QLineEdit),
      FMatchCase(new QCheckBox(browser.TL().Value("WebFindMatchCase"))),
      FNotFound(new QLabel(browser.TL().Value("WebFindNotFound"))) {
    const TTranslator& tl = browser.TL();
    setWindowTitle(tl.Value("WebFindCaption"));
    FText->setObjectName("eText");
    FText->setMinimumWidth(InputWidth);
    FNotFound->setObjectName("lNotFound");
    QSizePolicy policy = FNotFound->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    FNotFound->setSizePolicy(policy);

    auto* buttons = new QDialogButtonBox;
    const auto addSearchButton = [&](const QString& key, const QString& icon, bool backward) {
        QPushButton* button = buttons->addButton(tl.Value(key), QDialogButtonBox::ActionRole);
        button->setIcon(Icon(icon));
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, backward] { Find(backward); });
        connect(FText, &QLineEdit::textChanged, button,
                [this, button] { button->setDisabled(FText->text().isEmpty()); });
        return button;
    };
    addSearchButton("WebFindPrevious", "go-up", true);
    QPushButton* next = addSearchButton("WebFindNext", "go-down", false);
    buttons->addButton(tl.Value("WebClose"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FText, &QLineEdit::textChanged, FNotFound, &QWidget::hide);

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow(tl.Value("WebFindText"), FText);
    layout->addRow(QString(), FMatchCase);
    layout->addRow(QString(), FNotFound);
    layout->addRow(buttons);
    // Only now that the button belongs to the dialog.
    next->setDefault(true);
    FNotFound->hide();
    SetFormSystemFont(*this);
}

void TWebFindDlg::Find(bool backward) {
    const TWebSearch search{.Text = FText->text(), .Backward = backward, .MatchCase = FMatchCase->isChecked()};
    FBrowser.View()->Find(search, [this](bool found) { FNotFound->setVisible(!found); });
}

void TWebFindDlg::done(int result) {
    FBrowser.View()->Find({}, nullptr);
    FNotFound->hide();
    QDialog::done(result);
}

void ShowFindDialog(TJixWebBrowser& browser) {
    if (!browser.View())
        return;
    auto* dialog = browser.findChild<TWebFindDlg*>();
    if (!dialog) {
        dialog = new TWebFindDlg(browser);
        PlaceInCorner(*dialog, browser);
    }
    dialog->show();
    dialog->activateWindow();
}
