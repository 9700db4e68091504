#include "components/choosers/QivOpenFrm.h"

#include "components/choosers/PictureBox.h"
#include "components/choosers/ShippedPage.h"
#include "components/choosers/UserPage.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/SystemFont.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int HelpContext = 245;
constexpr QSize DefaultSize(671, 451);
constexpr QSize MinPagesSize(550, 320);
constexpr int DoubleClickDelayMs = 200;
const QString CancelCaption = "Abbrechen";

void AskForChoice() {
    ShowInfo(Format("Bitte wählen Sie eine Datei oder den Schalter %s.", CancelCaption));
}

/// When there are only folders, the first remains.
QStringList WithoutFolders(const QStringList& paths) {
    QStringList files = paths;
    files.removeIf([](const QString& path) { return DirectoryExists(path); });
    return files.isEmpty() ? paths.mid(0, 1) : files;
}

} // namespace

TQivOpenFrm::TQivOpenFrm(TQivOpenDlg& dialog, const TCustomIniFile& ini, QWidget* parent)
    : QDialog(parent), FDialog(dialog), FPages(new QTabWidget), FUser(new TUserPage(dialog, ini)) {
    setWindowTitle(dialog.Caption.isEmpty() ? "Öffnen" : dialog.Caption);
    setSizeGripEnabled(true);
    FPages->setObjectName("pcMain");
    if (dialog.ShippedDirs.Count() > 0) {
        FShipped = new TShippedPage(dialog, ini);
        AddFilePage(FShipped, "Lieferumfang");
    }
    AddFilePage(FUser, "Eigene Datei");
    if (dialog.UseClipbrd)
        AddClipboardPage();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
    layout->addWidget(CreateButtons());
    SetFormSystemFont(*this);
    FPages->setMinimumSize(FPages->minimumSizeHint().expandedTo(MinPagesSize));
    resize(DefaultSize);

    auto* saver = new TWndStateSaver(this);
    saver->IniName = dialog.IniName;
    saver->IniFormat = dialog.IniFormat;

    FDoubleClickFixTimer.setSingleShot(true);
    FDoubleClickFixTimer.setInterval(DoubleClickDelayMs);
    connect(&FDoubleClickFixTimer, &QTimer::timeout, this, &TQivOpenFrm::accept);

    const int initial = dialog.ActivePageInit;
    ShowPage(dialog.SaveActivePage ? ini.ReadInteger(dialog.RegSection(), "ActivePage", initial) : initial);
}

TQivOpenPage TQivOpenFrm::ActivePage() const {
    const QWidget* page = FPages->currentWidget();
    return page == FShipped ? sopShipped : page == FClipboard ? sopClipBrd : sopUser;
}

QImage TQivOpenFrm::ClipboardImage() const {
    return FClipboard ? FClipboard->Image() : QImage();
}

void TQivOpenFrm::SaveToIni(TCustomIniFile& ini) const {
    ini.WriteInteger(FDialog.RegSection(), "ActivePage", ActivePage());
    if (FShipped)
        FShipped->SaveToIni(ini, FDialog);
    FUser->SaveToIni(ini, FDialog);
}

void TQivOpenFrm::accept() {
    FDoubleClickFixTimer.stop();
    if (auto* page = qobject_cast<TFilePage*>(FPages->currentWidget())) {
        if (AcceptList(page->List()))
            QDialog::accept();
    } else if (ClipboardImage().isNull()) {
        AskForChoice();
    } else {
        QDialog::accept();
    }
}

void TQivOpenFrm::done(int result) {
    FDoubleClickFixTimer.stop();
    QDialog::done(result);
}

void TQivOpenFrm::AddFilePage(TFilePage* page, const QString& caption) {
    FPages->addTab(page, caption);
    connect(&page->List(), &TFileList::OnDblClick, &FDoubleClickFixTimer, qOverload<>(&QTimer::start));
}

void TQivOpenFrm::AddClipboardPage() {
    FClipboard = new TPictureBox;
    FClipboard->setObjectName("iClipBrd");
    FClipboard->setFrameShape(QFrame::NoFrame);
    FClipboard->SetFit(false);
    FClipboard->SetCaption("Die Zwischenablage enthält kein Bild.");
    FPages->addTab(FClipboard, "Zwischenablage");

    const auto follow = [this] { FClipboard->SetImage(QApplication::clipboard()->image()); };
    connect(QApplication::clipboard(), &QClipboard::dataChanged, FClipboard, follow);
    follow();
}

QDialogButtonBox* TQivOpenFrm::CreateButtons() {
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(CancelCaption, QDialogButtonBox::RejectRole);
    SetHelpContext(*this, HelpContext);
    AddHelpButton(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TQivOpenFrm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TQivOpenFrm::reject);

    // Enter in the folder box confirms the typed folder. A focused button takes Enter for itself.
    connect(qApp, &QApplication::focusChanged, ok, [this, ok](QWidget*, QWidget* focused) {
        if (focused && !qobject_cast<QPushButton*>(focused))
            ok->setDefault(!FUser->FolderBoxHasFocus());
    });
    return buttons;
}

void TQivOpenFrm::ShowPage(int page) {
    if (page == sopClipBrd && FClipboard) {
        FPages->setCurrentWidget(FClipboard);
        return;
    }
    TFilePage* filePage = FUser;
    if (page == sopShipped && FShipped)
        filePage = FShipped;
    FPages->setCurrentWidget(filePage);
    filePage->List().setFocus();
}

bool TQivOpenFrm::AcceptList(TFileList& list) {
    const QStringList paths = WithoutFolders(list.SelectedPaths());
    if (paths.isEmpty()) {
        AskForChoice();
        return false;
    }
    if (FileExists(paths.first()))
        return FDialog.Choose(paths, this);
    // A file that has vanished meanwhile leaves the list.
    list.SetPath(DirectoryExists(paths.first()) ? paths.first() : list.Path());
    return false;
}
