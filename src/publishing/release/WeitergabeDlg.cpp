#include "publishing/release/WeitergabeDlg.h"

#include "foundation/settings/QivIni.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/HelpSystem.h"
#include "project/EditorContext.h"
#include "project/LangCodeDlg.h"
#include "publishing/DialogParts.h"
#include "publishing/findings/FindingsView.h"
#include "publishing/release/ReleaseRun.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Dates.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

namespace {

constexpr int HelpContext = 213;
constexpr QSize StartSize(780, 620);
constexpr int MainButtonHeight = 36;
constexpr int LanguageCodeWidth = 64;

} // namespace

TWeitergabeDlg::TWeitergabeDlg(TEditorContext& context)
    : QDialog(nullptr, Qt::Window), FContext(context), FOptions(TReleaseOptions::Read(TQivIni(context.IniName()))),
      FMessages(new TFindingsView),
      FCheck(Button(
          "btnCheck", "&Projekt prüfen, erzeugen && testen", [this] { Run(); }, "run-build")),
      FJump(Button(
          "btnJumpToError", "Zum Fehler springen", [this] { JumpToError(); }, "go-jump")),
      FSave(Button(
          "btnMsgToFile", "Meldungen in Datei &speichern...", [this] { SaveMessages(); }, "document-save")) {
    setWindowTitle("Projekt erzeugen und testen");
    setAttribute(Qt::WA_QuitOnClose, false);
    SetHelpContext(*this, HelpContext);

    FCheck->setMinimumHeight(MainButtonHeight);
    FJump->setEnabled(false);
    FSave->setEnabled(false);
    FMessages->setObjectName("Tree");
    connect(FMessages, &QTreeWidget::currentItemChanged, this,
            [this] { FJump->setEnabled(FMessages->FocusedTarget().AType != jteNone); });
    connect(FMessages, &QTreeWidget::itemDoubleClicked, FJump, &QPushButton::click);

    auto* layout = new QGridLayout(this);
    layout->addWidget(BuildTestOptions(), 0, 0, 3, 1);
    layout->addWidget(BuildSaveOptions(), 0, 1);
    layout->addWidget(NewActionButton("btnVirtDrive", "&Virtuelles Laufwerk verwalten...", "acVirtualDrive"), 1, 1);
    layout->addWidget(NewActionButton("btnBurnCD", "CD brennen...", "acBurnCD"), 2, 1);
    layout->addWidget(FCheck, 3, 0, 1, 2);
    layout->addWidget(FMessages, 4, 0, 1, 2);
    layout->addLayout(Row({FJump, FSave, Stretch, CloseButtons(*this)}), 5, 0, 1, 2);
    layout->setRowStretch(4, 1);
    FCheck->setDefault(true);
    resize(StartSize);

    auto* saver = new TWndStateSaver(this);
    saver->SavePosition = true;
    saver->SetIniNameAndFormat(context.Paths);
}

TWeitergabeDlg::~TWeitergabeDlg() {
    FMessages->disconnect(this);
    TQivIni ini(FContext.IniName());
    FOptions.Write(ini);
}

QWidget* TWeitergabeDlg::BuildTestOptions() {
    auto* group = new QGroupBox("Test");
    auto* column = new QVBoxLayout(group);
    for (const TReleaseSwitch& option : ReleaseSwitches) {
        auto* box = new QCheckBox(option.Caption);
        box->setObjectName(option.Name);
        box->setChecked(FOptions.*option.Member);
        connect(box, &QCheckBox::toggled, this, [this, &option](bool on) { FOptions.*option.Member = on; });
        if (option.Member == &TReleaseOptions::cbLngCode)
            column->addLayout(BuildLanguageRow(box));
        else
            column->addWidget(box);
    }
    return group;
}

QLayout* TWeitergabeDlg::BuildLanguageRow(QAbstractButton* useCode) {
    auto* code = new QLineEdit(FOptions.eLngCode);
    code->setObjectName("eLngCode");
    code->setFixedWidth(LanguageCodeWidth);
    connect(code, &QLineEdit::textChanged, this, [this](const QString& text) { FOptions.eLngCode = text; });
    QAbstractButton* choose = SmallButton("btnLngCode", "...", [this, code] {
        if (const auto chosen = ChooseLanguageCodes(FContext.IniName(), code->text(), false, this))
            code->setText(*chosen);
    });

    EnableWith(useCode, {code, choose});
    return Row({useCode, code, choose, Stretch});
}

QWidget* TWeitergabeDlg::BuildSaveOptions() {
    auto* automatic = new QRadioButton("Projekt automatisch speichern");
    auto* ask = new QRadioButton("Fragen ob gespeichert werden soll");
    automatic->setObjectName("rbSaveAutomatic");
    QGroupBox* group = Group("Wenn Projekt nicht gespeichert ist", {automatic, ask});
    (FOptions.rgSave == TReleaseOptions::svAsk ? ask : automatic)->setChecked(true);
    connect(ask, &QRadioButton::toggled, this,
            [this](bool on) { FOptions.rgSave = on ? TReleaseOptions::svAsk : TReleaseOptions::svAutomatic; });
    return group;
}

QPushButton* TWeitergabeDlg::NewActionButton(const char* name, const QString& caption, const QString& action) {
    QAction* command = FContext.Actions[action];
    QPushButton* button = Button(name, caption, [command] { command->trigger(); });
    button->setIcon(command->icon());
    return button;
}

void TWeitergabeDlg::done(int result) {
    FMessages->Clear();
    FJump->setEnabled(false);
    QDialog::done(result);
}

bool TWeitergabeDlg::event(QEvent* event) {
    if (event->type() == QEvent::ActivationChange)
        emit FContext.OnNavigationStep(isActiveWindow() ? NavigationStep : -1);
    else if (event->type() == QEvent::Show && !event->spontaneous())
        FCheck->setFocus();
    return QDialog::event(event);
}

void TWeitergabeDlg::Run() {
    FCheck->setEnabled(false);
    const auto finish = qScopeGuard([this] {
        FCheck->setEnabled(true);
        FCheck->setFocus();
    });
    FMessages->Clear();
    FJump->setEnabled(false);
    FSave->setEnabled(true);
    repaint();
    TReleaseRun(FContext, FOptions, [this](const QList<TFinding>& findings) {
        FMessages->AddMsgs(findings);
        repaint();
    }).Execute();
}

void TWeitergabeDlg::JumpToError() {
    const TJumpToError target = FMessages->FocusedTarget();
    const bool nodeIsGone = target.AType == jteNode && !target.AObject.toPersistentModelIndex().isValid();
    if (target.AType != jteNone && !nodeIsGone)
        emit OnJumpToError(target);
}

void TWeitergabeDlg::SaveMessages() {
    if (FMessages->Findings().All().isEmpty()) {
        ShowInfo("Es gibt keine Meldungen, die gespeichert werden können.");
        return;
    }
    TSaveDialog dialog(this);
    dialog.Filter = "Textdateien (*.txt)|*.txt";
    dialog.DefaultExt = "txt";
    dialog.FileName =
        "Vantrelo Lumid Log " + FormatDateTime("YYYY-MM-DD HH-NN-SS", QDateTime::currentDateTime()) + ".txt";
    if (!dialog.Execute())
        return;
    try {
        WriteFileBytes(dialog.FileName, QString(QChar(QChar::ByteOrderMark) + FMessages->AsText()).toUtf8());
        ShowInfo("Datei gespeichert.");
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}
