#include "designer/surface/SurfaceFixture.h"
#include "menu/controls/QivImage.h"
#include "menu/model/ContentTreeView.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>

using DesignerCommands = TSurfaceFixture;

TEST_F(DesignerCommands, AlignmentsFollowTheFirstSelectedObject) {
    const QList<QRect> start = {{100, 100, 80, 40}, {10, 200, 31, 20}, {300, 20, 60, 61}};
    const struct {
        const char* Action;
        QList<QPoint> Expected;
    } cases[] = {
        {"acAlignLeft", {{100, 100}, {100, 200}, {100, 20}}},
        {"acAlignRight", {{100, 100}, {149, 200}, {120, 20}}},
        {"acAlignTop", {{100, 100}, {10, 100}, {300, 100}}},
        {"acAlignBottom", {{100, 100}, {10, 120}, {300, 79}}},
        {"acAlignCenterHorz", {{100, 100}, {124, 200}, {110, 20}}},
        {"acAlignCenterVert", {{100, 100}, {10, 110}, {300, 90}}},
        {"acAlignCenterHorzCtrl", {{190, 100}, {100, 200}, {390, 20}}},
        {"acAlignCenterVertCtrl", {{100, 180}, {10, 280}, {300, 100}}},
        {"acAlignDistanceHorz", {{130, 100}, {10, 200}, {299, 20}}},
        {"acAlignDistanceVert", {{100, 120}, {10, 199}, {300, 20}}},
    };
    for (const QRect& bounds : start)
        Insert("acNewBtn", bounds);
    EXPECT_TRUE(IsEnabled("acAlignCenterHorzCtrl"));
    EXPECT_FALSE(IsEnabled("acAlignLeft"));
    Handles.AttachMulti(Find("Schalter1"), true);
    EXPECT_TRUE(IsEnabled("acAlignLeft"));
    EXPECT_FALSE(IsEnabled("acAlignDistanceHorz"));

    Handles.SelectAll();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Action);
        for (int i = 0; i < start.size(); ++i)
            Handles.GetChild(i)->setGeometry(start[i]);
        Run(test.Action);
        for (int i = 0; i < start.size(); ++i)
            EXPECT_EQ(Handles.GetChild(i)->pos(), test.Expected[i]);
    }
}

TEST_F(DesignerCommands, TheLockStopsMouseKeysAndAlignmentButNotTypedPositionsOrCentring) {
    const TControl& first = Insert("acNewBtn", {100, 100, 80, 40});
    const TControl& second = Insert("acNewBtn", {200, 200, 80, 40});
    Run("acCtrlsLock");
    Drag({220, 220}, {300, 300});
    Key(Qt::Key_Right, Qt::ControlModifier);
    Handles.SelectAll();
    Run("acAlignLeft");
    EXPECT_EQ(second.pos(), QPoint(200, 200));
    Handles.MoveTopTo(7);
    Run("acAlignCenterHorzCtrl");
    EXPECT_EQ(first.pos(), QPoint(185, 7));

    SaveDesign(Project, Dir / "a.jxd");
    Project.Design.Reset();
    EXPECT_FALSE(Handles.Locked());
    OpenDesign(Project, Dir / "a.jxd");
    EXPECT_TRUE(Handles.Locked() && Context.Actions["acCtrlsLock"]->isChecked());
}

TEST_F(DesignerCommands, TheBackgroundStaysLowest) {
    Run("acNewImg");
    Run("acNewImg");
    Run("acCtrlBack");
    EXPECT_THAT(Page().Controls(), ElementsAre(Project.Design.fillEdMain(), Find("Bild2"), Find("Bild1")));
    Run("acCtrlTop");
    EXPECT_EQ(Page().Controls().last(), Find("Bild2"));
}

TEST_F(DesignerCommands, TheGridButtonCyclesThreeModes) {
    for (const auto& [step, action] : {std::pair{10, "acRasterUser"}, {1, "acRasterKeins"}, {8, "acRasterStandard"}}) {
        Run("acRaster");
        EXPECT_TRUE(TakeChanged());
        EXPECT_TRUE(Context.Actions[action]->isChecked());
        Run("acNewImg");
        EXPECT_EQ(Handles.Frame().topLeft(), QPoint(step, step));
        TakeChanged();
    }
}

TEST_F(DesignerCommands, TheOptionsCountOnlyWhenAccepted) {
    for (const bool accept : {false, true}) {
        OnNextDialog([accept](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("eDesName")->setText("Herbst");
            dialog.findChild<QButtonGroup*>("rgRaster")->button(2)->click();
            dialog.findChild<QSpinBox*>("udRaster")->setValue(12);
            dialog.done(accept);
        });
        Run("acDesOptions");
        EXPECT_EQ(TakeChanged(), accept);
        EXPECT_EQ(Project.Design.Options.Name, accept ? "Herbst" : "");
        EXPECT_EQ(Handles.Grid().width(), accept ? 12 : 8);
    }
    EXPECT_EQ(Context.Actions["acRasterUser"]->text(), "12 Pixel");
}

TEST_F(DesignerCommands, TheTabOrderIsThatOfTheSelectionsContainer) {
    for (const auto action : {"acNewBtn", "acNewPnl", "acNewBtn", "acNewLabel", "acNewCbx", "acNewMemo"})
        Run(action);
    OnNextDialog([](QDialog& dialog) {
        const auto button = [&dialog](const char* name) { return dialog.findChild<QToolButton*>(name); };
        EXPECT_EQ(dialog.findChild<QListWidget*>("lbObj")->count(), 3);
        EXPECT_FALSE(button("btnFirst")->isEnabled() || button("btnUp")->isEnabled());
        button("btnLast")->click();
        EXPECT_FALSE(button("btnLast")->isEnabled() || button("btnDown")->isEnabled());
        button("btnUp")->click();
        dialog.accept();
    });
    TakeChanged();
    Run("acTabOrder");
    EXPECT_TRUE(TakeChanged());
    EXPECT_THAT(Find<TWinControl>("Tafel1")->TabList(),
                ElementsAre(Find("Eingabefeld1"), Find("Schalter2"), Find("Langtext1")));
}

TEST_F(DesignerCommands, DuplicateServesTheDesignOrTheContentTreeWhicheverHasTheFocus) {
    EXPECT_FALSE(IsEnabled("acClone"));
    Run("acNewPnl");
    Run("acClone");
    EXPECT_EQ(Find("Tafel2")->pos(), QPoint(16, 16));
    EXPECT_EQ(Find("Tafel2")->Parent(), &Page());

    TContentTreeView tree(Project.Tree, &Window);
    tree.show();
    tree.setFocus();
    tree.clearSelection();
    EXPECT_FALSE(IsEnabled("acClone"));
    tree.FocusNode(Project.Tree.First());
    const QSignalSpy clones(&Surface, &TDesignSurface::OnCloneEntries);
    Run("acClone");
    EXPECT_EQ(clones.count(), 1);
    EXPECT_THAT(Project.Design.Objects(), SizeIs(2));
}

TEST_F(DesignerCommands, EachPlainInsertCommandSaysWhatItInserts) {
    EXPECT_EQ(Context.Actions["acNewPnl"]->toolTip(), "Tafel");
    EXPECT_EQ(Context.Actions["acNewPnl"]->statusTip(), "Fügt ein neues Tafel-Objekt ein");
    EXPECT_EQ(Context.Actions["acNewMemo"]->text(), "Langtext");
    EXPECT_EQ(Context.Actions["acNewTree"]->statusTip(), "Fügt ein neues Baum-Objekt ein");
    EXPECT_EQ(Context.Actions["acNewBtnFlat"]->statusTip(), "Flacher Schalter");
}
