#include "menu/model/PassDlg.h"

#include "foundation/widgets/SystemFont.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/Icons.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int PictureSize = 48;
constexpr int TextWidth = 320;
constexpr int Spacing = 10;

QString TitleOf(const TPassDlg& settings) {
    if (!settings.Caption.isEmpty())
        return settings.Caption;
    return settings.UseAppTitle ? QApplication::applicationDisplayName() : "Passwortabfrage";
}

/// The window of a TPassDlg.
class TPassForm : public QDialog {
public:
    TPassForm(const TPassDlg& settings, QWidget* parent) : QDialog(parent), FSettings(settings) {
        setWindowTitle(TitleOf(settings));
        auto* picture = new QLabel;
        picture->setPixmap(Icon("dialog-password").pixmap(PictureSize));

        auto* layout = new QGridLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setSpacing(Spacing);
        layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
        layout->addWidget(CreateInfo(), 0, 1, 1, 2);
        AddInput(*layout);
        layout->addWidget(CreateButtons(), 3, 0, 1, 3);
        SetFormSystemFont(*this);
        FInput->setFocus();
    }

    QString Typed() const { return FInput->text(); }

    void accept() override {
        if (!FSettings.Check || Typed() == FSettings.Password) {
            QDialog::accept();
            return;
        }
        QApplication::beep();
        FInput->clear();
        FInput->setFocus();
        FWrong->show();
    }

private:
    QLabel* CreateInfo() const {
        auto* info = new QLabel(ToLf(FSettings.Info));
        info->setObjectName("lInfo");
        info->setTextFormat(Qt::PlainText);
        info->setWordWrap(true);
        info->setFixedWidth(TextWidth);
        return info;
    }

    /// The red line continues the caption: "Passwort ist falsch!"
    void AddInput(QGridLayout& layout) {
        FInput->setObjectName("ePass");
        FInput->setEchoMode(QLineEdit::Password);
        auto* caption = new QLabel("Passwort");
        caption->setBuddy(FInput);

        FWrong->setObjectName("lFalsch");
        FWrong->setStyleSheet("background: red; color: white; font-weight: bold; padding: 1px 6px");
        QSizePolicy policy = FWrong->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        FWrong->setSizePolicy(policy);
        FWrong->setVisible(FSettings.ShowPassIsWrong);
        connect(FInput, &QLineEdit::textEdited, FWrong, &QWidget::hide);

        layout.addWidget(caption, 1, 1);
        layout.addWidget(FWrong, 1, 2, Qt::AlignLeft);
        layout.addWidget(FInput, 2, 1, 1, 2);
        layout.setColumnStretch(2, 1);
    }

    QDialogButtonBox* CreateButtons() {
        auto* buttons = new QDialogButtonBox;
        QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
        ok->setObjectName("btnOK");
        ok->setDefault(true);
        buttons->addButton("Abbrechen", QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        return buttons;
    }

    const TPassDlg& FSettings;
    QLineEdit* FInput = new QLineEdit(this);
    QLabel* FWrong = new QLabel("ist falsch!", this);
};

} // namespace

bool TPassDlg::Execute(QWidget* parent) {
    if (!ShowIfEmpty && Password.isEmpty())
        return true;
    TPassForm form(*this, parent ? parent : QApplication::activeWindow());
    const bool confirmed = form.exec() == QDialog::Accepted;
    PasswordTyped = form.Typed();
    return confirmed;
}
