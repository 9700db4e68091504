#include "menu/controls/QivPageControl.h"
#include "foundation/graphics/Colors.h"
#include "menu/controls/QivTabSheetProp.h"
#include "support/Test.h"
#include "toolkit/components/ComponentStream.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList TitlesOf(const TQivPageControl& control) {
    QStringList titles;
    for (const TQivTabSheet* page : control.GetPages()) {
        EXPECT_EQ(page->Index(), titles.size());
        titles.append(page->Title());
    }
    return titles;
}

/// A white page control of three pages on a yellow window, with the last page in front.
class QivPageControl : public testing::Test {
protected:
    QivPageControl() {
        Window.setPalette(QPalette(Qt::yellow, Qt::yellow));
        Pages->SetOwner(&Window);
        Pages->SetBounds(0, 0, 300, 200);
        Pages->SetColor(clWhite);
        for (const auto* title : {"&Eins", "&Zwei", "&Drei"})
            Pages->PageAdd(title);
        Window.show();
    }

    TQivTabSheet& Page(int index) const { return *Pages->GetPage(index); }
    TColor At(QPoint point) { return PixelToColor(Window.grab().toImage().pixel(point)); }

    QWidget Window;
    TQivPageControl* Pages = new TQivPageControl(&Window);
};

} // namespace

TEST_F(QivPageControl, ActiveTabClampsWrapsAndAlwaysReports) {
    const QSignalSpy changes(Pages, &TQivPageControl::OnTabChanged);
    Page(0).SetVisible(false);
    Pages->SetActiveTab(99);
    EXPECT_EQ(Pages->ActiveTab(), 2);
    Pages->NextPage();
    EXPECT_EQ(Pages->ActiveTab(), 0);
    Pages->PrevPage();
    EXPECT_EQ(Pages->ActiveTab(), 2);
    EXPECT_EQ(changes.size(), 3);
    EXPECT_TRUE(Page(2).isVisible() && Page(2).Enabled());
    EXPECT_TRUE(Page(1).Visible() && !Page(1).isVisible() && !Page(1).Enabled());

    TQivPageControl empty;
    empty.NextPage();
    EXPECT_EQ(empty.ActiveTab(), -1);
    EXPECT_FALSE(empty.SetActiveTabSelectable(0, false));
}

TEST_F(QivPageControl, SelectableSearchGoesUpThenDown) {
    Page(1).SetTabEnabled(false);
    EXPECT_FALSE(Pages->SetActiveTabSelectable(0, true));
    EXPECT_FALSE(Pages->SetActiveTabSelectable(2, false));
    Pages->SetActiveTab(0);
    EXPECT_TRUE(Pages->SetActiveTabSelectable(-1, false));
    EXPECT_EQ(Pages->ActiveTab(), 2);
    Page(2).SetVisible(false);
    EXPECT_TRUE(Pages->SetActiveTabSelectable(77, true));
    EXPECT_EQ(Pages->ActiveTab(), 0);
    Page(0).SetVisible(false);
    EXPECT_FALSE(Pages->SetActiveTabSelectable(0, true));
}

TEST_F(QivPageControl, LanguageChoosesItsPageOrTheNeutralOne) {
    Page(1).SetLanguageCodes("0409,0c07");
    Pages->ActiveTabByLngID("0410");
    EXPECT_EQ(Pages->ActiveTab(), 2);
    Page(0).SetLanguageCodes("0400");
    Pages->ActiveTabByLngID("0C07");
    EXPECT_EQ(Pages->ActiveTab(), 1);
    Pages->ActiveTabByLngID("0410");
    EXPECT_EQ(Pages->ActiveTab(), 0);
}

TEST_F(QivPageControl, ReplacingKeepsNamedPagesAndDeletesTheRest) {
    const QPointer lost = new TWinControl(&Page(2));
    const QPointer kept = new TWinControl(&Page(0));
    const QSignalSpy deletions(Pages, &TQivPageControl::OnPageDeleted);
    TQivTabSheetPropList list;
    for (const TQivTabSheetProp& page : {TQivTabSheetProp{"Zwei|Zeilen||"}, {"Alt", "0400", &Page(0)}})
        list.Add(std::make_unique<TQivTabSheetProp>(page));
    Pages->PagesReplace(list);

    EXPECT_THAT(TitlesOf(*Pages), ElementsAre("Zwei|Zeilen||", "Alt"));
    EXPECT_EQ(Page(0).DisplayTitle(), "Zwei\r\nZeilen|");
    EXPECT_GT(Pages->TabHeight(), 2 * Pages->Font().Size() + 6);
    EXPECT_TRUE(!lost && kept && kept->isVisible());
    EXPECT_EQ(deletions.size(), 1);

    delete &Page(1);
    EXPECT_EQ(Pages->ActiveTab(), 0);
    Pages->PagesReplace({});
    EXPECT_EQ(Pages->ActiveTab(), -1);
}

TEST_F(QivPageControl, MouseAndAcceleratorsChooseOnlyEnabledTabs) {
    Window.activateWindow();
    ASSERT_TRUE(Eventually([&] { return Window.isActiveWindow(); }));
    Page(1).SetTabEnabled(false);
    for (const int tab : {0, 1})
        QTest::mouseClick(Pages, Qt::LeftButton, {}, Pages->TabRect(tab).center());
    EXPECT_EQ(Pages->ActiveTab(), 0);
    for (const Qt::Key key : {Qt::Key_D, Qt::Key_Z})
        QTest::keyClick(&Window, key, Qt::AltModifier);
    EXPECT_EQ(Pages->ActiveTab(), 2);
    QTest::keyClick(Window.focusWidget(), Qt::Key_E);
    EXPECT_EQ(Pages->ActiveTab(), 0);

    const QSignalSpy presses(Pages, &TControl::OnMouseDown);
    QTest::mouseClick(&Page(0), Qt::LeftButton);
    EXPECT_EQ(presses.size(), 1);
}

TEST_F(QivPageControl, ActiveTabIsOpenAndTheStripSeeThrough) {
    Page(1).SetTabEnabled(false);
    for (const auto& [position, edge, pageArea] :
         {std::tuple{tpTop, 19, QRect(1, 20, 298, 179)}, {tpBottom, 180, QRect(1, 1, 298, 179)}}) {
        SCOPED_TRACE(position);
        Pages->SetTabPosition(position);
        const auto corner = [&](int tab) { return Pages->TabRect(tab).topLeft() + QPoint(2, 2); };
        EXPECT_EQ(Page(0).geometry(), pageArea);
        EXPECT_EQ(At(corner(0)), Pages->ColorUnselectedTab());
        EXPECT_EQ(At(corner(1)), clSilver);
        EXPECT_EQ(At({290, corner(0).y()}), clYellow);
        EXPECT_EQ(At({corner(2).x(), edge}), clWhite);
        EXPECT_EQ(At({290, edge}), Pages->ColorBorder());
        EXPECT_EQ(At({299, 100}), Pages->ColorBorder());
    }
    Page(0).SetVisible(false);
    EXPECT_EQ(Pages->TabRect(1).left(), 0);
    Pages->SetTabHeight(-3);
    EXPECT_EQ(Page(2).geometry(), QRect(1, 1, 298, 198));
    EXPECT_FALSE(Pages->SetTabHeightOptimal());
}

TEST_F(QivPageControl, NestedPageComesToTheFrontWithItsSurroundings) {
    auto* inner = new TQivPageControl(&Page(0));
    TQivTabSheet* first = inner->PageAdd("a");
    inner->PageAdd("b");
    first->SetAsActivePage();
    EXPECT_TRUE(first->isVisible());
}

TEST_F(QivPageControl, StreamKeepsOrderActivePageAndFlags) {
    RegisterControlClass<TQivPageControl>();
    RegisterControlClass<TQivTabSheet>();
    Page(2).SetVisible(false);
    Pages->SetTabPosition(tpBottom);
    for (const int index : {0, 2, 1})
        Pages->SetActiveTab(index);

    const auto* copy = static_cast<TQivPageControl*>(CloneComponent(*Pages, &Window, &Window));
    EXPECT_THAT(TitlesOf(*copy), ElementsAre("&Eins", "&Zwei", "&Drei"));
    EXPECT_EQ(copy->ActiveTab(), 1);
    EXPECT_TRUE(copy->GetPage(1)->isVisible() && !copy->GetPage(0)->isVisible());
    EXPECT_TRUE(copy->TabRect(2).isEmpty());
    EXPECT_EQ(copy->GetPage(0)->geometry(), Page(0).geometry());
}
