#include "menu/viewers/ViewTxtDlg.h"

#include "menu/viewers/ViewTxtForm.h"

#include <QApplication>

void TViewTxtDlg::SetTextRVF(const QString& textRVF) {
    FText = textRVF;
    FIsPlain = false;
}

void TViewTxtDlg::SetTextPlain(const QString& textPlain) {
    FText = textPlain;
    FIsPlain = true;
}

TModalResult TViewTxtDlg::Execute(const QString& langIniFile, QWidget* parent) const {
    TViewTxtForm form(*this, TQivIni(langIniFile, sifUnicode), parent ? parent : QApplication::activeWindow());
    return TModalResult(form.exec());
}
