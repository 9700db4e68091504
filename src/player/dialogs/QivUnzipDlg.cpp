#include "player/dialogs/QivUnzipDlg.h"

#include "player/Translator.h"
#include "player/dialogs/QivUnzipForm.h"

#include <QApplication>

bool TQivUnzipDlg::Execute(const QString& lngIniName, const TTranslator& tl) const {
    if (FileName.isEmpty()) {
        ShowError("Bitte geben Sie eine Datei zum Entpacken an.");
        return false;
    }
    const TQivIni lngIni(lngIniName, sifUnicode);
    const TTranslatedBoxes translated(tl);
    return TQivUnzipForm(*this, lngIni, tl, QApplication::activeWindow()).exec() == mrOk;
}
