#include "publishing/options/OptioProgDlg.h"

#include "OptionsFixture.h"
#include "platform/Drives.h"

#include <QButtonGroup>
#include <QLabel>
#include <QTabWidget>

using ProgramOptionsDialog = TOptionsTest;

TEST_F(ProgramOptionsDialog, StoresItsValuesOnlyOnOK) {
    for (const auto result : {QDialog::Rejected, QDialog::Accepted}) {
        OnNextDialog([&](QDialog& dialog) {
            EXPECT_EQ(Find<TEditExtStr>(dialog, "eCDInfo2").Value(), "");
            Enter(dialog, "eCDInfo2", "Firma");
            Click(dialog, "cbOpenLastOpened");
            Find<QButtonGroup>(dialog, "rgAutoSetAssoProps").button(aspNever)->click();
            dialog.done(result);
        });
        Context.Actions["acEinst"]->trigger();
    }
    const TQivIni ini(Context.IniName());
    EXPECT_EQ(ini.ReadString("Vorgaben", "Info2"), "Firma");
    EXPECT_EQ(ini.ReadInteger("", "rgAutoSetAssoProps"), 2);
    EXPECT_TRUE(Context.ProgramOptions.cbOpenLastOpened);
    EXPECT_FALSE(Context.ProgramOptions.cbVirtLwAutoCreate);
}

TEST_F(ProgramOptionsDialog, SwitchesTheAutorunOfHardDisksWhereTheSystemHasIt) {
    const TScriptedMessages messages;
    const TOptioProgDlg dialog({});
    EXPECT_EQ(dialog.findChild<QTabWidget*>()->count(), HasAutorun() ? 2 : 1);
    if (!HasAutorun()) {
        EXPECT_EQ(dialog.findChild<QLabel*>("lAutoRunStatus"), nullptr);
        return;
    }
    QStringList states;
    for (const auto* button : {"btnAutorunStatus", "btnAutorunOff", "btnAutorunStatus", "btnAutorunOn"}) {
        Click(dialog, button);
        states += Find<QLabel>(dialog, "lAutoRunStatus").text();
    }
    EXPECT_THAT(states, ElementsAre("aktiv", "deaktiviert", "deaktiviert", "aktiv"));
    EXPECT_THAT(messages.Shown, SizeIs(2));
}
