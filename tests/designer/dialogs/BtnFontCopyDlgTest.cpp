#include "designer/dialogs/BtnFontCopyDlg.h"

#include "components/panels/CheckGroup.h"
#include "menu/objects/JixButton.h"
#include "support/Test.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QPushButton>

TEST(BtnFontCopyDlg, CopiesTheSourceFontToTheCheckedFontsOfEveryButton) {
    TJixButton source;
    TJixButton other;
    const TFont untouched = other.Font2();
    TFont pressed = source.FontDown();
    pressed.Name = "Gedrückt";
    source.SetFontDown(pressed);

    TBtnFontCopyDlg dialog(source, {&source, &other});
    auto& execute = Named<QPushButton>(dialog, "btnExecute");
    const TScriptedMessages messages;
    execute.click();
    Named<QComboBox>(dialog).setCurrentText("Gedrückt 1");
    execute.click();
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("\"Quelle\""), HasText("\"Ziel\"")));
    EXPECT_FALSE(dialog.DataChanged);

    for (const int target : {0, 1, 9})
        Named<TCheckGroup>(dialog).SetChecked(target, true);
    execute.click();
    EXPECT_TRUE(dialog.DataChanged);
    for (const TFont& font : {source.Font(), other.Font(), other.FontDown(), other.Font2Focus()})
        EXPECT_EQ(font, pressed);
    EXPECT_EQ(other.Font2(), untouched);
}
