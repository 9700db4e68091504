#include "project/LangCodeDlg.h"

#include "foundation/widgets/ListViews.h"

#include "support/Test.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

TEST(LangCodeDlg, KeepsChosenCodesThatTheFilterHides) {
    const TLangCodeDlg dialog("0C07, 0409", true);
    auto* count = dialog.findChild<QLabel*>("lSelCount");
    EXPECT_EQ(count->text(), "2 Sprachen ausgewählt");
    dialog.findChild<QLineEdit*>("eFilter")->setText("ITALIAN");
    dialog.findChild<QTreeWidget*>()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(dialog.LngCodes(), "0409,0410,0c07");

    dialog.findChild<QAbstractButton*>("btnAll")->click();
    EXPECT_EQ(dialog.LngCodes(), "0410,0810");
    dialog.findChild<QAbstractButton*>("btnNone")->click();
    EXPECT_EQ(count->text(), "0 Sprachen ausgewählt");
}

TEST(LangCodeDlg, ChoosesOneCodeOrNone) {
    const TTempDir dir;
    OnNextDialog([](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>();
        EXPECT_EQ(list->selectedItems().value(0)->text(0), "0407");
        list->clearSelection();
        EXPECT_EQ(static_cast<TLangCodeDlg&>(dialog).LngCodes(), "");
        ListViewSelectItem(*list, 0);
        EXPECT_EQ(dialog.findChild<QLabel*>("lSelCount")->text(), "1 Sprache ausgewählt");
        emit list->itemDoubleClicked(list->currentItem(), 0);
    });
    EXPECT_EQ(ChooseLanguageCodes(dir / "Settings.ini", "0407", false), QString("0400"));
}
