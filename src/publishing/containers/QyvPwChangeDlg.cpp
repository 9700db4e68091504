#include "publishing/containers/QyvPwChangeDlg.h"

#include "foundation/files/EntryChecks.h"
#include "foundation/settings/QivIni.h"
#include "publishing/DialogParts.h"
#include "publishing/Inputs.h"
#include "publishing/containers/ContainerProgress.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

const QString Section = "QyvPwChange";
const QString DirCaption = "Quellordner";
const QString TempDirCaption = "Temp-Ordner";
constexpr int StartWidth = 540;

} // namespace

TQyvPwChangeDlg::TQyvPwChangeDlg(QString iniName, QWidget* parent)
    : QDialog(parent), FIniName(std::move(iniName)), FDir(Named("eDir", new QLineEdit)),
      FTempDir(Named("eTempDir", new QLineEdit)), FOldPassword(PasswordEdit("eOldPass")),
      FNewPassword(PasswordEdit("eNewPass")), FRepetition(PasswordEdit("eNewPass2")) {
    setWindowTitle("QYV-Passwort ändern");
    QPushButton* change = Button(
        "btnChange", "Passwort ändern", [this] { ChangePasswords(); }, "dialog-password");
    setLayout(Column({InfoPanel("Das Passwort aller QYV-Dateien im Quellordner wird geändert. Legen Sie vorher eine "
                                "Sicherungskopie dieser Dateien an, für den Fall, dass die Änderung fehlschlägt."),
                      LabelledFields({{DirCaption, WithFolderPicker(FDir)},
                                      {TempDirCaption, WithFolderPicker(FTempDir)},
                                      {"Altes Passwort", FOldPassword},
                                      {"Neues Passwort", FNewPassword},
                                      {"Passwortwiederholung", FRepetition}}),
                      Stretch, Row({Stretch, change, Button("btnClose", "Schließen", [this] { reject(); })})}));
    change->setDefault(true);
    resize(StartWidth, heightForWidth(StartWidth));

    const TQivIni ini(FIniName);
    FDir->setText(ini.ReadString(Section, "Dir"));
    FTempDir->setText(ini.ReadString(Section, "TempDir"));
}

void TQyvPwChangeDlg::done(int result) {
    TQivIni ini(FIniName);
    ini.WriteString(Section, "Dir", FDir->text());
    ini.WriteString(Section, "TempDir", FTempDir->text());
    QDialog::done(result);
}

bool TQyvPwChangeDlg::CheckPasswords() {
    if (FOldPassword->text().isEmpty())
        return Refuse(*FOldPassword, "Das alte Passwort muss angegeben werden.");
    if (FNewPassword->text().isEmpty())
        return Refuse(*FNewPassword, "Das neue Passwort muss angegeben werden.");
    for (QLineEdit* field : {FOldPassword, FNewPassword}) {
        if (const TCheckResult chars = CheckPasswordChars(field->text()); !chars)
            return Refuse(*field, chars.ErrorMsg);
    }
    if (FNewPassword->text() != FRepetition->text())
        return Refuse(*FNewPassword, "Das neue Passwort stimmt nicht mit der Passwortwiederholung überein.");
    return true;
}

void TQyvPwChangeDlg::ChangePasswords() {
    if (!CheckFolderField(*FDir, DirCaption) || !CheckFolderField(*FTempDir, TempDirCaption) || !CheckPasswords())
        return;
    const QStringList containers = ListContainers(FDir->text());
    if (containers.isEmpty()) {
        ShowInfo(Format("Im Ordner \"%s\" wurden keine QYV-Dateien gefunden.", FDir->text()));
        return;
    }

    TContainerProgress progress(*this, TContainerProgress::Encrypting, containers.size());
    const int done = ChangeContainerPasswords(
        containers,
        {.OldPassword = FOldPassword->text(), .NewPassword = FNewPassword->text(), .TempDir = FTempDir->text()},
        progress);
    progress.Finish();
    if (done == containers.size())
        ShowInfo("Fertig!");
}
