#include "publishing/containers/CryptDlg.h"

#include "foundation/identity/RegMasterDlg.h"
#include "foundation/settings/GormPathList.h"
#include "foundation/settings/QivIni.h"
#include "foundation/widgets/HelpSystem.h"
#include "publishing/DialogParts.h"
#include "publishing/containers/CryptFileList.h"
#include "publishing/containers/CryptPages.h"
#include "publishing/containers/QyvPwChangeDlg.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Icons.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QToolBar>

namespace {

constexpr int StepCount = 2;
constexpr QSize StartSize(660, 450);
constexpr QSize MenuIconSize(16, 16);

QString ContainerToolIniName() {
    TRegMasterDlg identity;
    identity.VendorID = identity.ProductPrefix = "Vantrelo";
    identity.ProductName = "Telvar";
    identity.ProgID = "Qyv";
    identity.Loaded();

    TGormPathList paths;
    paths.SubDirDocSettings = identity.SubDirDocSettings();
    paths.LoadFromReg(identity.GetRegMainKey());
    // Not IniName, which would prefer the editor's own file beside the program.
    return paths.CreateDirLocal({}, "Settings.ini");
}

void SetBold(auto& target, bool bold) {
    QFont font = target.font();
    font.setBold(bold);
    target.setFont(font);
}

} // namespace

TCryptDlg::TCryptDlg(QWidget* parent)
    : QDialog(parent), FIniName(ContainerToolIniName()),
      FSources(Named("V1", new TCryptFileList(TCryptFileList::SourceFiles))),
      FEncryptPage(Named("V2", new TEncryptPage)),
      FContainers(Named("E1", new TCryptFileList(TCryptFileList::Containers))),
      FDecryptPage(Named("E2", new TDecryptPage)), FPages(new QStackedWidget), FTitle(Named("lTitle", new QLabel)),
      FOutcome(Named("lOutcome", new QLabel)) {
    setWindowTitle("Vantrelo Telvar");
    for (QWidget* page : std::initializer_list<QWidget*>{FSources, FEncryptPage, FContainers, FDecryptPage})
        FPages->addWidget(page);
    SetBold(*FTitle, true);

    FBack = Button(
        "btnBack", "Zurück", [this] { ShowPage(FPage == pgV2 ? pgV1 : pgE1); }, "go-previous");
    FForward = Button(
        "btnNext", {}, [this] { GoForward(); }, "go-next");
    QPushButton* exit = Button("btnExit", "Beenden", [this] { reject(); });
    setLayout(Column({FTitle, FPages, Row({FOutcome, Stretch, FBack, FForward, exit})}));
    FForward->setDefault(true);
    BuildMenu();
    resize(StartSize);

    const TQivIni ini(FIniName);
    FSources->SubDirs().setChecked(ini.ReadBool("Telvar", "SubDirs", true));
    FEncryptPage->LoadFromIni(ini);
    FDecryptPage->LoadFromIni(ini);
    ShowPage(pgV1);
}

void TCryptDlg::done(int result) {
    TQivIni ini(FIniName);
    ini.WriteBool("Telvar", "SubDirs", FSources->SubDirs().isChecked());
    FEncryptPage->SaveToIni(ini);
    FDecryptPage->SaveToIni(ini);
    QDialog::done(result);
}

void TCryptDlg::BuildMenu() {
    // A menu bar cannot show one of its entries in bold.
    auto* menu = new QToolBar;
    menu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    menu->setIconSize(MenuIconSize);
    const auto add = [&](const char* name, const QString& caption, const char* icon, const auto& execute) {
        return Named(name, menu->addAction(Icon(icon), caption, this, execute));
    };
    FEncrypt = add("acEncrypt", "Verschlüsseln", "object-locked", [this] { ShowPage(pgV1); });
    FDecrypt = add("acDecrypt", "Entschlüsseln", "object-unlocked", [this] { ShowPage(pgE1); });
    add("acChangePasswords", "Passwörter ändern", "dialog-password",
        [this] { TQyvPwChangeDlg(FIniName, this).exec(); });
    add("acHelp", "Hilfe...", "help-contents", [this] { ShowHelpFor(*this); });
    layout()->setMenuBar(menu);
}

void TCryptDlg::ShowPage(TPage page) {
    const bool encrypts = page == pgV1 || page == pgV2;
    const int step = page == pgV1 || page == pgE1 ? 1 : 2;
    FPage = page;
    FPages->setCurrentIndex(page);
    FTitle->setText(
        Format(encrypts ? "Verschlüsseln - Schritt %d von %d" : "Entschlüsseln - Schritt %d von %d", step, StepCount));
    FOutcome->clear();
    FBack->setEnabled(step > 1);
    FForward->setText(step < StepCount ? "Weiter" : "Fertig");
    FEncrypt->setDisabled(encrypts);
    FDecrypt->setEnabled(encrypts);
    SetBold(*FEncrypt, encrypts);
    SetBold(*FDecrypt, !encrypts);
}

void TCryptDlg::GoForward() {
    FOutcome->clear();
    switch (FPage) {
    case pgV1:
        if (FSources->CheckNotEmpty())
            ShowPage(pgV2);
        break;
    case pgE1:
        if (FContainers->CheckNotEmpty())
            ShowPage(pgE2);
        break;
    case pgV2: {
        const QList<TSourceFile> files = FSources->Files();
        ShowOutcome("%d von %d Dateien verschlüsselt.", FEncryptPage->Run(files), files.size());
        break;
    }
    case pgE2: {
        const QStringList containers = FContainers->Paths();
        ShowOutcome("%d von %d Dateien entschlüsselt.", FDecryptPage->Run(containers), containers.size());
        break;
    }
    }
}

void TCryptDlg::ShowOutcome(const QString& format, std::optional<int> done, qsizetype count) {
    if (done)
        FOutcome->setText(Format(format, *done, count));
}
