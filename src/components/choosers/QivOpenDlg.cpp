#include "components/choosers/QivOpenDlg.h"

#include "components/choosers/QivOpenFrm.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/ui/FileDialog.h"

#include <QApplication>

bool TQivOpenDlg::Execute() {
    FileName.clear();
    SelectedFiles.clear();
    IsClipBrd = false;
    return HasFileDialogHandler() ? AskHandler() : AskUser();
}

void TQivOpenDlg::SetUserFilter(const QString& filter) {
    FUserFilter = filter;
    if (OnSetUserFilter)
        OnSetUserFilter(*this);
}

void TQivOpenDlg::AddFavLastUsedFile(const QString& fileName) {
    FFixedFavorites.SetValue("Ordner von zuletzt benutzter Datei", ExtractFilePath(fileName));
}

bool TQivOpenDlg::Choose(const QStringList& files, QWidget* form) {
    FileName = files.value(0);
    SelectedFiles = MultiSelect ? files : QStringList();
    return !OnFileChosen || OnFileChosen(form, FileName);
}

bool TQivOpenDlg::AskUser() {
    TQivOpenFrm form(*this, TQivIni(IniName, IniFormat), QApplication::activeWindow());
    const bool accepted = form.exec() == QDialog::Accepted;

    IsClipBrd = form.ActivePage() == sopClipBrd;
    if (IsClipBrd) {
        FileName.clear();
        if (!form.ClipboardImage().isNull())
            Picture = TPicture(form.ClipboardImage());
    }
    if (!IniName.isEmpty()) {
        TQivIni ini(IniName, IniFormat);
        form.SaveToIni(ini);
    }
    return accepted;
}

bool TQivOpenDlg::AskHandler() {
    TOpenDialog question;
    question.Filter = FUserFilter;
    question.MultiSelect = MultiSelect;
    while (question.Execute()) {
        if (Choose(question.Files, nullptr))
            return true;
    }
    return false;
}
