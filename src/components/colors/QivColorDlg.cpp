#include "components/colors/QivColorDlg.h"

#include "components/colors/QivColorForm.h"
#include "toolkit/Exception.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<TQivColorForm> OpenForm;

} // namespace

bool TQivColorDlg::Execute(bool modal) {
    if (OpenForm) {
        OpenForm->raise();
        OpenForm->activateWindow();
        return false;
    }
    if (IniName.isEmpty())
        throw EInvalidOperation(objectName() + ".IniName darf nicht leer sein");

    auto form = std::make_unique<TQivColorForm>(QApplication::activeWindow());
    SetUp(*form);
    OpenForm = form.get();
    if (modal) {
        const bool confirmed = form->exec() == QDialog::Accepted;
        if (confirmed)
            Color = form->UserColor();
        return confirmed;
    }

    TQivColorForm* window = form.release();
    connect(window, &QDialog::finished, this, [this, window] { Color = window->UserColor(); });
    connect(window, &QDialog::finished, window, [window] {
        OpenForm.clear();
        window->deleteLater();
    });
    window->show();
    return true;
}

void TQivColorDlg::SetUp(TQivColorForm& form) {
    connect(&form, &TQivColorForm::OnBeforePickColor, this, &TQivColorDlg::OnBeforePickColor);
    connect(&form, &TQivColorForm::OnAfterPickColor, this, &TQivColorDlg::OnAfterPickColor);
    form.LoadSettings(IniName, IniFormat);
    form.SetUserColor(Color);
    form.SetDefaultColor(DefaultColor);
    form.SetRGBText(RGBText);
    form.SetUserImage(UserImage);
    if (OnlyCloseBtn)
        form.ShowOnlyCloseButton();
    if (PickerIcon)
        form.ShowPickerIcon();
    form.adjustSize();
    form.move(form.screen()->availableGeometry().center() - form.rect().center());
}
