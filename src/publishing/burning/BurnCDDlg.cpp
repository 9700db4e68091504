#include "publishing/burning/BurnCDDlg.h"

#include "components/choosers/FileListModel.h"
#include "foundation/files/Execute.h"
#include "foundation/files/FileDialogs.h"
#include "foundation/settings/GormPathList.h"
#include "foundation/settings/QivIni.h"
#include "foundation/widgets/HelpSystem.h"
#include "platform/Clipboard.h"
#include "platform/DiscBurner.h"
#include "publishing/DialogParts.h"
#include "publishing/burning/Staging.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>

namespace {

constexpr int HelpContext = 226;
constexpr QSize StartSize(640, 520);
constexpr char Section[] = "BurnCDDlg";
constexpr char ProgramKey[] = "CDBurnProg";
constexpr char ClipboardKey[] = "FilesInClipBrd";
constexpr char ProgramCaption[] = "CD-Brennprogramm";

} // namespace

TBurnCDDlg::TBurnCDDlg(const QString& projectRoot, const TGormPathList& paths, QWidget* parent)
    : QDialog(parent), FProjectRoot(projectRoot), FPaths(paths), FProgram(new QLineEdit),
      FFilesInClipboard(new QCheckBox("Wenn CD-Brennprogramm gestartet wird, Dateien in Zwischenablage kopieren")) {
    setWindowTitle("Projekt auf CD brennen");
    SetHelpContext(*this, HelpContext);

    auto* path = new QLineEdit(projectRoot);
    path->setObjectName("lPath");
    path->setReadOnly(true);

    auto* commands = new QHBoxLayout;
    commands->addWidget(Button("btnFilesInClipBrd", "In Zwischenablage kopieren", [this] { CopyFilesToClipboard(); }));
    commands->addWidget(Button("btnStartProgram", "CD-Brennprogramm starten...", [this] { StartProgram(); }));
    if (HasBurningWizard()) {
        commands->addWidget(Button("btnWizard", "CD mit Windows brennen...", [this] {
            StageAndBurn(FProjectRoot, FPaths.ReplaceShellName("%CDBURN_AREA%"), this);
        }));
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(InfoPanel(
        "Das Projekt muss zuvor mit \"Erzeugen & Testen\" im Menü \"Projekt\" erzeugt worden sein.\n\n"
        "Brennen Sie alle hier gezeigten Ordner und Dateien direkt auf die CD, so dass sie auf der fertigen CD genau "
        "so aussehen. Mit \"In Zwischenablage kopieren\" können Sie sie mit Strg+V in ein Brennprogramm einfügen."));
    layout->addWidget(path);
    layout->addWidget(BuildFileList(), 1);
    layout->addWidget(BuildProgramGroup());
    layout->addLayout(commands);
    layout->addWidget(CloseButtons(*this));
    resize(StartSize);

    const TQivIni ini(paths.IniName());
    FProgram->setText(ini.ReadString(Section, ProgramKey));
    FFilesInClipboard->setChecked(ini.ReadBool(Section, ClipboardKey, true));
}

TBurnCDDlg::~TBurnCDDlg() {
    TQivIni ini(FPaths.IniName());
    ini.WriteString(Section, ProgramKey, FProgram->text());
    ini.WriteBool(Section, ClipboardKey, FFilesInClipboard->isChecked());
}

/// Only for looking: everything in it belongs on the disc.
QWidget* TBurnCDDlg::BuildFileList() {
    QFileInfoList entries = ListDirectory(FProjectRoot);
    std::stable_partition(entries.begin(), entries.end(), std::mem_fn(&QFileInfo::isDir));
    auto* list = new QListView;
    auto* model = new TFileListModel(list);
    model->SetEntries(entries, true);
    list->setObjectName("jslFiles");
    list->setModel(model);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setSelectionMode(QListView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->viewport()->setCursor(Qt::ForbiddenCursor);
    return list;
}

QWidget* TBurnCDDlg::BuildProgramGroup() {
    FProgram->setObjectName("eCDBurnProg");
    FFilesInClipboard->setObjectName("cbFilesInClipBrd");
    auto* group = new QGroupBox(ProgramCaption);
    auto* grid = new QGridLayout(group);
    grid->addWidget(FProgram, 0, 0);
    grid->addWidget(SmallButton("btnCDBurnProg", "...", [this] { ChooseProgram(); }), 0, 1);
    grid->addWidget(FFilesInClipboard, 1, 0, 1, 2);
    return group;
}

void TBurnCDDlg::CopyFilesToClipboard() const {
    QStringList files;
    for (const QFileInfo& entry : ListDirectory(FProjectRoot))
        files << entry.absoluteFilePath();
    QGuiApplication::clipboard()->setMimeData(CopiedFiles(files));
}

void TBurnCDDlg::ChooseProgram() {
    TOpenDialog dialog(this);
    dialog.Filter = "Programme (*.exe;*.bat)|*.exe;*.bat";
    PresetOpenDialog(dialog, FProgram->text());
    if (dialog.Execute())
        FProgram->setText(dialog.FileName);
}

void TBurnCDDlg::StartProgram() const {
    const QString failed = "Das CD-Brennprogramm konnte nicht gestartet werden.";
    if (FProgram->text().isEmpty()) {
        ShowError(failed + Format(" Bitte geben Sie unter \"%s\" ein CD-Brennprogramm an.", ProgramCaption));
        return;
    }
    if (FFilesInClipboard->isChecked())
        CopyFilesToClipboard();
    ExecuteInOwnFolder(FProgram->text(), {}, {.ErrorMsg = failed});
}
