#include "publishing/containers/CryptDlg.h"

#include "components/panels/XPContainer.h"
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

#include <QAction>
#include <QCheckBox>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr int StepCount = 2;
constexpr QSize StartSize(820, 470);
constexpr QSize MenuIconSize(16, 16);
constexpr QMargins MenuMargins(6, 6, 6, 8);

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

/// An entry of the side menu, as wide as the menu, in the colour of its caption.
QToolButton* MenuEntry(QAction* action, TColor color) {
    auto* entry = new QToolButton;
    entry->setDefaultAction(action);
    entry->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    entry->setIconSize(MenuIconSize);
    entry->setAutoRaise(true);
    entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    entry->setCursor(Qt::PointingHandCursor);
    QPalette colors = entry->palette();
    colors.setColor(QPalette::Active, QPalette::ButtonText, ToQColor(color));
    colors.setColor(QPalette::Inactive, QPalette::ButtonText, ToQColor(color));
    entry->setPalette(colors);
    return entry;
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
    QBoxLayout* steps = Column({FTitle, FPages, Row({FOutcome, Stretch, FBack, FForward})});
    setLayout(Row({Column({BuildMenu(), Stretch}), steps}));
    steps->setContentsMargins({});
    FForward->setDefault(true);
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

QWidget* TCryptDlg::BuildMenu() {
    auto* menu = Named("pMenu", new TXPContainer("Aufgaben"));
    auto* entries = new QWidget;
    auto* column = new QVBoxLayout(entries);
    column->setContentsMargins(MenuMargins);
    column->setSpacing(0);
    const auto add = [&](const char* name, const QString& caption, const char* icon, const auto& execute) {
        QAction* action = Named(name, new QAction(Icon(icon), caption, this));
        // A tool button would drop the dots of "Hilfe...".
        action->setIconText(caption);
        connect(action, &QAction::triggered, this, execute);
        column->addWidget(MenuEntry(action, menu->FontColor1()));
        return action;
    };
    FEncrypt = add("acEncrypt", "Verschlüsseln", "object-locked", [this] { ShowPage(pgV1); });
    FDecrypt = add("acDecrypt", "Entschlüsseln", "object-unlocked", [this] { ShowPage(pgE1); });
    column->addSpacing(MenuMargins.bottom());
    add("acChangePasswords", "Passwörter ändern", "dialog-password",
        [this] { TQyvPwChangeDlg(FIniName, this).exec(); });
    add("acHelp", "Hilfe...", "help-contents", [this] { ShowHelpFor(*this); });
    add("acExit", "Beenden", "application-exit", [this] { reject(); });
    menu->Add(entries);
    // The menu is all that the side holds, and stays open.
    menu->SetExpandPossible(false);
    menu->SetExpanded(true);
    return menu;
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
