#include "designer/dialogs/PageSetupDlg.h"

#include "RecordListDriver.h"
#include "menu/controls/QivTabSheet.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixPageControl.h"
#include "project/EditorContext.h"

#include <QAction>
#include <QTest>

namespace {

class PageSetupDlg : public testing::Test {
protected:
    void SetUp() override {
        new TJixLabel(Pages.PageAdd("Start"));
        Pages.PageAdd("Ende");
        Dialog.DisplayPages(Pages.GetPages());
    }

    TEditorContext Context;
    TJixPageControl Pages;
    TPageSetupDlg Dialog{Context.Paths};
    TRecordListDriver User{Dialog};
};

} // namespace

TEST_F(PageSetupDlg, DescribesRenamedMovedAndNewPages) {
    User.Select("lvPage", 0);
    for (const char* title : {"Anfang", "Beginn"}) {
        User.Field("ePage").setText(title);
        User.Click("btnPagePost");
    }
    User.Click("btnPageDown");
    User.Click("btnPageAdd");
    QTest::keyClicks(&User.Field("ePage"), "A");
    Named<QAction>(Dialog, "acInsertLineBreak").trigger();
    QTest::keyClicks(&User.Field("eLanguageCodes"), "040e, x041F");

    const TScriptedMessages messages({mrYes});
    Dialog.accept();
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_THAT(ListViewToStrings(User.List("lvPage")),
                ElementsAre("Ende\t\t\t0", "Beginn\tStart\t\t1", "A|\t\t040e,041F\t0"));
    const TQivTabSheetPropList pages = Dialog.NewPages();
    ASSERT_EQ(pages.Count(), 3);
    EXPECT_EQ(pages.GetItem(1)->TabSheet, Pages.GetPage(0));
    EXPECT_EQ(pages.GetItem(1)->Title, "Beginn");
    EXPECT_EQ(pages.GetItem(2)->TabSheet, nullptr);
    EXPECT_EQ(pages.GetItem(2)->LanguageCodes, "040e,041F");
}

TEST_F(PageSetupDlg, StaysOpenWithoutATitleOrAPage) {
    const TScriptedMessages messages({mrYes, mrYes, mrYes, mrNo});
    User.Select("lvPage", 0);
    User.Field("ePage").clear();
    Dialog.accept();
    User.Click("btnPageDel");
    User.Click("btnPageDel");
    Dialog.accept();
    Dialog.reject();
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("speichern?"), HasText("Seitentitel"),
                                              HasText("\"Start\" mit allen"), HasText("\"Ende\" mit allen"),
                                              HasText("mit \"Neu\" eine neue Seite oder wählen Sie \"Abbrechen\""),
                                              HasText("Änderungen verwerfen")));
}
