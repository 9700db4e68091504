#include "publishing/options/OptioProgDlg.h"

#include "designer/tools/ToolButtons.h"
#include "foundation/settings/AutorunPolicy.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/SystemFont.h"
#include "menu/controls/EditExtStr.h"
#include "platform/Drives.h"
#include "publishing/DialogParts.h"
#include "publishing/options/OptionInputs.h"
#include "publishing/options/OptionPages.h"
#include "toolkit/Exception.h"
#include "toolkit/ui/MessageDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

namespace {

constexpr int HelpContext = 207;
constexpr int MinimumWidth = 480;

void AddTab(QTabWidget& tabs, const QString& caption, QLayout* content) {
    auto* page = new QWidget;
    page->setLayout(content);
    tabs.addTab(page, caption);
}

} // namespace

TOptioProgDlg::TOptioProgDlg(const TProgramOptions& options, QWidget* parent)
    : QDialog(parent), FInfo1(TextField("eCDInfo1", CDInfo1Caption)), FInfo2(TextField("eCDInfo2", CDInfo2Caption)),
      FAutoCreateDrive(Named("cbVirtLwAutoCreate", new QCheckBox("Virtuelles Laufwerk automatisch anlegen"))),
      FOpenLast(Named("cbOpenLastOpened", new QCheckBox("Zuletzt geöffnete Datei beim Programmstart öffnen"))),
      FAutoSetProps(Named("rgAutoSetAssoProps", new QButtonGroup(this))) {
    setWindowTitle("Programm-Einstellungen");
    SetHelpContext(*this, HelpContext);
    auto* tabs = new QTabWidget;
    tabs->setMinimumWidth(MinimumWidth);
    AddTab(*tabs, "Optionen", CreateOptionsPage(options));
    if (HasAutorun())
        AddTab(*tabs, "Festplatten-Autorun", CreateAutorunPage());
    QDialogButtonBox* buttons = CreateOkCancel(*this, Qt::Horizontal);
    AddHelpButton(*buttons);
    setLayout(Column({tabs, buttons}));
    SetFormSystemFont(*this);
}

TProgramOptions TOptioProgDlg::Options() const {
    return {
        .eCDInfo1 = FInfo1->Value(),
        .eCDInfo2 = FInfo2->Value(),
        .cbVirtLwAutoCreate = FAutoCreateDrive->isChecked(),
        .rgAutoSetAssoProps = TAutoSetAssoProps(FAutoSetProps->checkedId()),
        .cbOpenLastOpened = FOpenLast->isChecked(),
    };
}

QLayout* TOptioProgDlg::CreateOptionsPage(const TProgramOptions& options) {
    for (TEditExtStr* info : {FInfo1, FInfo2})
        info->SetMaxLength(CDInfoLength);
    FInfo1->SetValue(options.eCDInfo1);
    FInfo2->SetValue(options.eCDInfo2);
    FAutoCreateDrive->setChecked(options.cbVirtLwAutoCreate);
    FOpenLast->setChecked(options.cbOpenLastOpened);

    const auto policy = [&](const QString& caption, TAutoSetAssoProps value) {
        auto* button = new QRadioButton(caption);
        button->setChecked(value == options.rgAutoSetAssoProps);
        FAutoSetProps->addButton(button, value);
        return button;
    };
    return Column({
        Group("Vorgaben", {FInfo1, FInfo2}),
        Group("Abhängige Eigenschaften ändern",
              {policy("Fragen", aspAsk), policy("Immer automatisch", aspAlways), policy("Nie", aspNever)}),
        FAutoCreateDrive,
        FOpenLast,
        Stretch,
    });
}

QLayout* TOptioProgDlg::CreateAutorunPage() {
    FAutorunStatus = Named("lAutoRunStatus", new QLabel("Nicht abgefragt"));
    FAutorunStatus->setStyleSheet("font-weight: bold");
    return Column({
        Note("Unter einigen Windows-Versionen wird beim aktiven Festplatten-Autorun und bei der Verwendung eines "
             "Virtuelles Laufwerkes beim Öffnen eines Projektes im Vantrelo Lumid Editor das Projekt auch automatisch "
             "im Vantrelo Lumid Reader geöffnet."),
        Note("Wenn dieses Problem auftritt klicken Sie auf \"Deaktivieren\"."),
        Group("Festplatten-Autorun",
              {FAutorunStatus,
               Row({Button("btnAutorunOn", "Aktivieren", [this] { SwitchAutorun(true); }),
                    Button("btnAutorunOff", "Deaktivieren", [this] { SwitchAutorun(false); }),
                    Button("btnAutorunStatus", "Status", [this] { ShowAutorunStatus(IsAutorunEnabled(dtFixed)); }),
                    Stretch})}),
        Stretch,
    });
}

void TOptioProgDlg::SwitchAutorun(bool enable) {
    try {
        if (SetAutorunEnabled(dtFixed, enable, true))
            ShowAutorunStatus(enable);
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}

void TOptioProgDlg::ShowAutorunStatus(bool enabled) {
    FAutorunStatus->setText(enabled ? "aktiv" : "deaktiviert");
}
