#include "publishing/containers/CryptPages.h"

#include "foundation/files/EntryChecks.h"
#include "foundation/files/FileDialogs.h"
#include "foundation/settings/CustomIniFile.h"
#include "foundation/text/Affixes.h"
#include "publishing/DialogParts.h"
#include "publishing/HistoryBox.h"
#include "publishing/Inputs.h"
#include "publishing/containers/ContainerProgress.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"

#include <QRadioButton>

namespace {

const QString Section = "Telvar";
const QString DestFileCaption = "Zieldatei";
const QString DestDirCaption = "Zielverzeichnis";
const QString PasswordCaption = "Passwort";
const QString RepetitionCaption = "Passwortwiederholung";
const QString NoPassword = "Bitte geben Sie ein Passwort an.";

/// A choice with the field that only it needs.
QLayout* ChoiceWith(QRadioButton* choice, QWidget* field) {
    EnableWith(choice, {field});
    return Column({choice, Indented({field})});
}

} // namespace

TEncryptPage::TEncryptPage()
    : FOneDestFile(
          Named("rbOneDestFile", new QRadioButton("Alle Quelldateien in einer verschlüselten Datei ablegen:"))),
      FMultiDestFiles(
          Named("rbMultiDestFiles", new QRadioButton("Für jede Quelldatei eine verschlüsselte Datei erstellen"))),
      FDestFile(new THistoryBox("eVerDestFile", "Telvar\\MRU\\VerDestFile")),
      FDestDir(new THistoryBox("eVerDestDir", "Telvar\\MRU\\VerDestDir")), FPassword(PasswordEdit("eVerPass")),
      FRepetition(PasswordEdit("eVerPass2")) {
    QWidget* file = WithPicker(FDestFile, [this] { PickContainer(); });
    QWidget* folder = WithFolderPicker(FDestDir);
    QLayout* passwords = LabelledFields({{PasswordCaption, FPassword}, {RepetitionCaption, FRepetition}});
    setLayout(Column({Group("Ziel", {ChoiceWith(FOneDestFile, file), ChoiceWith(FMultiDestFiles, folder)}),
                      Group("Passwort", {passwords}), Stretch}));
    layout()->setContentsMargins({});
}

void TEncryptPage::LoadFromIni(const TCustomIniFile& ini) {
    FDestFile->LoadFromIni(ini, true);
    FDestDir->LoadFromIni(ini, true);
    (ini.ReadBool(Section, "MultiDestFiles", false) ? FMultiDestFiles : FOneDestFile)->setChecked(true);
}

void TEncryptPage::SaveToIni(TCustomIniFile& ini) const {
    FDestFile->SaveToIni(ini);
    FDestDir->SaveToIni(ini);
    ini.WriteBool(Section, "MultiDestFiles", FMultiDestFiles->isChecked());
}

std::optional<int> TEncryptPage::Run(const QList<TSourceFile>& files) {
    const bool single = FOneDestFile->isChecked();
    const bool hasTarget = single ? CheckContainer() : CheckFolderField(*FDestDir, DestDirCaption);
    if (!hasTarget || !CheckPasswords())
        return std::nullopt;
    FDestFile->Remember();
    FDestDir->Remember();

    TContainerProgress progress(*window(), TContainerProgress::Encrypting, files.size());
    const int done = single ? EncryptIntoContainer(files, FDestFile->currentText(), FPassword->text(), progress)
                            : EncryptEachFile(files, FDestDir->currentText(), FPassword->text(), progress);
    progress.Finish();
    return done;
}

void TEncryptPage::PickContainer() {
    TSaveDialog dialog(window());
    dialog.Filter = ContainerFilter;
    dialog.DefaultExt = ContainerExt.sliced(1);
    dialog.OverwritePrompt = false;
    PresetOpenDialog(dialog, FDestFile->currentText());
    if (dialog.Execute())
        FDestFile->setEditText(dialog.FileName);
}

bool TEncryptPage::CheckContainer() {
    const QString typed = FDestFile->currentText();
    if (!CheckFileFolderAndName(typed, DestFileCaption, {}, true))
        return Refuse(*FDestFile);

    const QString container = IncludeTrailingText(ContainerExt, typed);
    FDestFile->setEditText(container);
    const QString question =
        Format("Die Datei \"%s\" existiert bereits.\r\nMöchten Sie diese überschreiben?", container);
    return !FileExists(container) || Confirm(question, mtWarning) || Refuse(*FDestFile);
}

bool TEncryptPage::CheckPasswords() {
    if (FPassword->text().isEmpty())
        return Refuse(*FPassword, NoPassword);
    if (FRepetition->text().isEmpty())
        return Refuse(*FRepetition,
                      Format("Bitte geben Sie das Passwort im Feld \"%s\" nochmals an.", RepetitionCaption));
    if (const TCheckResult chars = CheckPasswordChars(FPassword->text()); !chars)
        return Refuse(*FPassword, chars.ErrorMsg);
    if (FPassword->text() != FRepetition->text()) {
        return Refuse(*FPassword, Format("Die Passwörter in den Feldern \"%s\" und \"%s\" stimmen nicht überein. Bitte "
                                         "geben Sie in beiden Feldern dasselbe Passwort ein.",
                                         PasswordCaption, RepetitionCaption));
    }
    return true;
}

TDecryptPage::TDecryptPage()
    : FIntoDestDir(Named("rbEntDestDirUser", new QRadioButton(DestDirCaption))),
      FBesideSource(Named("rbEntDestDirSource", new QRadioButton("Zielverzeichnis wie Quellverzeichnis"))),
      FDestDir(new THistoryBox("eEntDestDir", "Telvar\\MRU\\EntDestDir")), FPassword(PasswordEdit("eEntPass")) {
    QWidget* folder = WithFolderPicker(FDestDir);
    setLayout(Column({Group("Ziel", {ChoiceWith(FIntoDestDir, folder), FBesideSource}),
                      Group("Passwort", {LabelledFields({{PasswordCaption, FPassword}})}), Stretch}));
    layout()->setContentsMargins({});
}

void TDecryptPage::LoadFromIni(const TCustomIniFile& ini) {
    FDestDir->LoadFromIni(ini, true);
    (ini.ReadBool(Section, "EntDestDirUser", true) ? FIntoDestDir : FBesideSource)->setChecked(true);
}

void TDecryptPage::SaveToIni(TCustomIniFile& ini) const {
    FDestDir->SaveToIni(ini);
    ini.WriteBool(Section, "EntDestDirUser", FIntoDestDir->isChecked());
}

std::optional<int> TDecryptPage::Run(const QStringList& containers) {
    const bool intoDestDir = FIntoDestDir->isChecked();
    if (intoDestDir && !CheckFolderField(*FDestDir, DestDirCaption))
        return std::nullopt;
    if (FPassword->text().isEmpty()) {
        Refuse(*FPassword, NoPassword);
        return std::nullopt;
    }
    FDestDir->Remember();

    TContainerProgress progress(*window(), TContainerProgress::Decrypting, containers.size());
    const QString folder = intoDestDir ? FDestDir->currentText() : QString();
    const int done = DecryptContainers(containers, folder, FPassword->text(), progress);
    progress.Finish();
    return done;
}
