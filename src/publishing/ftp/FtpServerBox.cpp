#include "publishing/ftp/FtpServerBox.h"

#include "publishing/DialogParts.h"
#include "publishing/Inputs.h"
#include "toolkit/text/Format.h"

#include <QCheckBox>

namespace {

const QString ServerCaption = "Server (ohne ftp://)";
constexpr int ColumnGap = 12;

} // namespace

TFtpServerBox::TFtpServerBox()
    : QGroupBox("FTP-Server"), FServer(Named("eServer", new QLineEdit)), FUser(Named("eUser", new QLineEdit)),
      FPassword(PasswordEdit("ePassword")), FRemoteDir(Named("eRemoteDir", new QLineEdit)),
      FPassive(Named("cbPassiv", new QCheckBox("Passiver Modus"))),
      FLowerFileName(Named("cbLowerFileName", new QCheckBox("Dateiname"))),
      FLowerPath(Named("cbLowerPath", new QCheckBox("Zielordner"))),
      FCaseChange(Group("In Kleinbuchstaben umwandeln", {FLowerFileName, FLowerPath})) {
    QBoxLayout* row = Row({LabelledFields({{ServerCaption, FServer},
                                           {"Benutzername", FUser},
                                           {"Passwort", FPassword},
                                           {"Zielordner auf FTP-Server", FRemoteDir}}),
                           Column({FPassive, FCaseChange, Stretch})});
    row->setStretch(0, 1);
    row->insertSpacing(1, ColumnGap);
    setLayout(row);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    SetSettings({});
}

TFtpSettings TFtpServerBox::Settings() const {
    return {.Login = {.Server = FServer->text(),
                      .User = FUser->text(),
                      .Password = FPassword->text(),
                      .Passive = FPassive->isChecked()},
            .RemoteDir = FRemoteDir->text(),
            .LowerFileName = FLowerFileName->isChecked(),
            .LowerPath = FLowerPath->isChecked()};
}

void TFtpServerBox::SetSettings(const TFtpSettings& settings) {
    FServer->setText(settings.Login.Server);
    FUser->setText(settings.Login.User);
    FPassword->setText(settings.Login.Password);
    FPassive->setChecked(settings.Login.Passive);
    FRemoteDir->setText(settings.RemoteDir);
    FLowerFileName->setChecked(settings.LowerFileName);
    FLowerPath->setChecked(settings.LowerPath);
}

bool TFtpServerBox::CheckServer() {
    return !FServer->text().isEmpty() ||
           Refuse(*FServer, Format("Bitte geben Sie unter \"%s\" einen Server an.", ServerCaption));
}
