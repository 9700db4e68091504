#include "designer/tools/VideoSettingsPages.h"

#include "foundation/files/Execute.h"
#include "foundation/files/FileDialogs.h"
#include "foundation/settings/CustomIniFile.h"
#include "foundation/widgets/Controls.h"
#include "platform/Paths.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

namespace {

const QString ProgramPage = "Programm";
const QString ProgramLabel = "Video-Encoder-Programm";
const QString CmdLineLabel = "Kommandozeile";
constexpr QSize DefaultVideoSize(320, 200);
constexpr int MinSide = 10;
constexpr int MaxSide = 9999;
constexpr int FrameRateChars = 3;

QLineEdit* CreateEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

QSpinBox* CreateSideEdit(const char* name) {
    auto* edit = new QSpinBox;
    edit->setObjectName(name);
    edit->setRange(MinSide, MaxSide);
    return edit;
}

QLayout* WithMenuButton(QLineEdit* edit, const char* buttonName, QMenu* menu) {
    auto* button = new QToolButton;
    button->setObjectName(buttonName);
    button->setText("...");
    QObject::connect(button, &QToolButton::clicked, menu, [menu, button] { PopupMenuBelow(*menu, *button); });
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(button);
    return row;
}

} // namespace

TVideoSettingsPages::TVideoSettingsPages(QWidget* parent)
    : QTabWidget(parent), FFrameRate(CreateEdit("eFrameRate")), FWidth(CreateSideEdit("udAviWidth")),
      FHeight(CreateSideEdit("udAviHeight")), FOpenAfterCreate(new QCheckBox("Video nach Erstellung anzeigen")),
      FProgram(CreateEdit("eProg")), FCmdLine(CreateEdit("eCmdLine")) {
    setObjectName("pcMain");
    addTab(CreateVideoPage(), "Video-Einstellungen");
    addTab(CreateProgramPage(), ProgramPage);
}

QWidget* TVideoSettingsPages::CreateVideoPage() {
    FOpenAfterCreate->setObjectName("cbOpenAferCreate");
    FFrameRate->setMaxLength(FrameRateChars);
    FFrameRate->setFixedWidth(FWidth->sizeHint().width());
    auto* rate = new QHBoxLayout;
    rate->addWidget(FFrameRate);
    rate->addWidget(new QLabel("(Auch Werte kleiner Null, wie z.B. 0,5 sind erlaubt)"));

    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow("Bilder pro Sekunde", rate);
    form->addRow("Breite", FWidth);
    form->addRow("Höhe", FHeight);
    form->addRow(FOpenAfterCreate);
    return page;
}

QWidget* TVideoSettingsPages::CreateProgramPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(ProgramLabel, WithMenuButton(FProgram, "btnProg", CreateProgramMenu()));
    form->addRow(CmdLineLabel, WithMenuButton(FCmdLine, "btnCmdLine", CreateTagsMenu()));
    return page;
}

QMenu* TVideoSettingsPages::CreateProgramMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("popProg");
    menu->addAction("Auswählen...", this, &TVideoSettingsPages::ChooseProgram);
    menu->addAction("Download aus dem Internet...", this, &TVideoSettingsPages::OfferDownload)
        ->setVisible(*BuildSettings::EncoderUrl != '\0');
    return menu;
}

QMenu* TVideoSettingsPages::CreateTagsMenu() {
    static const std::pair<const char*, const char*> tags[] = {
        {"Quelldateien", "JIXT_FILES"},     {"Videobreite", "JIXT_WIDTH"}, {"Videohöhe", "JIXT_HEIGHT"},
        {"Bilder pro Sekunde", "JIXT_FPS"}, {"Zieldatei", "JIX_DESTFILE"},
    };
    auto* menu = new QMenu(this);
    menu->setObjectName("popTags");
    for (const auto& [meaning, tag] : tags)
        menu->addAction(Format("%s (%s)", meaning, tag), this, [this, text = tag] { EditInsertText(*FCmdLine, text); });
    menu->addSeparator();
    menu->addAction("Kommandozeile für mencoder.exe", this, [this] { FCmdLine->setText(DefaultEncoderCmdLine); });
    return menu;
}

TVideoSettings TVideoSettingsPages::Settings() const {
    return {{FWidth->value(), FHeight->value()}, FFrameRate->text(), FProgram->text(), FCmdLine->text()};
}

bool TVideoSettingsPages::OpenAfterCreate() const {
    return FOpenAfterCreate->isChecked();
}

bool TVideoSettingsPages::Check() const {
    if (!EncoderExists(FProgram->text())) {
        ShowError(Format("Das Programm \"%s\" existiert nicht. Geben Sie unter \"%s | %s\" ein gültiges Program an. "
                         "Weitere Informationen finden Sie in der Hilfe.",
                         FProgram->text(), ProgramPage, ProgramLabel));
        return false;
    }
    if (FCmdLine->text().isEmpty()) {
        ShowError(Format("Bitte füllen Sie das Feld \"%s\" aus. Weitere Informationen finden Sie in der Hilfe.",
                         ProgramPage + " | " + CmdLineLabel));
        return false;
    }
    return true;
}

void TVideoSettingsPages::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    UD_SetPosition(*FWidth, ini.ReadInteger(section, "AviWidth", DefaultVideoSize.width()));
    UD_SetPosition(*FHeight, ini.ReadInteger(section, "AviHeight", DefaultVideoSize.height()));
    FFrameRate->setText(ini.ReadString(section, "FrameRate", "0,5"));
    FOpenAfterCreate->setChecked(ini.ReadBool(section, "OpenAferCreate", true));
    FCmdLine->setText(ini.ReadString(section, "CmdLine", DefaultEncoderCmdLine));
    FCmdLine->setCursorPosition(0);
    FProgram->setText(ini.ReadString(section, "Prog", DefaultEncoderProgram()));
}

void TVideoSettingsPages::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.WriteInteger(section, "AviWidth", FWidth->value());
    ini.WriteInteger(section, "AviHeight", FHeight->value());
    ini.WriteString(section, "FrameRate", FFrameRate->text());
    ini.WriteBool(section, "OpenAferCreate", OpenAfterCreate());
    ini.WriteString(section, "CmdLine", FCmdLine->text());
    ini.WriteString(section, "Prog", FProgram->text());
}

void TVideoSettingsPages::ChooseProgram() {
    TOpenDialog dialog;
    dialog.Filter = "Programme (*.exe;*.com)|*.exe;*.com";
    // Elsewhere a program has no extension, and the dialog would add one to its name.
    if (HostPathStyle() == pathWindows)
        dialog.DefaultExt = "exe";
    PresetOpenDialog(dialog, FProgram->text());
    if (dialog.Execute())
        FProgram->setText(dialog.FileName);
}

void TVideoSettingsPages::OfferDownload() {
    if (!Confirm(
            "Möchten Sie ein Video-Encoder-Programm aus dem Internet herunterladen? Es wird die Download-Seite "
            "vom MPlayer/MEncoder geöffnet. Laden Sie diesen herunter und geben den Pfad zur mencoder.exe hier an."))
        return;
    OpenDocument(BuildSettings::EncoderUrl);
    FProgram->setText(DefaultEncoderProgram());
    FCmdLine->setText(DefaultEncoderCmdLine);
}
