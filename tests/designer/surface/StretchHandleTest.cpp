#include "designer/surface/SurfaceFixture.h"
#include "foundation/system/Clipboard.h"
#include "menu/controls/QivTabSheetProp.h"
#include "menu/objects/JixPageControl.h"
#include "menu/objects/JixScrollBox.h"

#include <QApplication>
#include <QSignalSpy>

namespace {

class StretchHandle : public TSurfaceFixture {
protected:
    /// What the screen shows, which takes every missed repaint along.
    QColor PixelAt(QPoint point) {
        QCoreApplication::processEvents();
        return Window.screen()->grabWindow(Window.winId()).toImage().pixelColor(InWindow(point));
    }
};

} // namespace

TEST_F(StretchHandle, AnAuthorBuildsAndArrangesAPageWithMouseAndKeys) {
    Run("acNewBtn");
    const TControl* first = Find("Schalter1");
    Drag({40, 20}, {140, 70});
    EXPECT_EQ(first->geometry(), QRect(104, 56, 75, 25));
    Drag({178, 80}, {203, 90});
    EXPECT_EQ(first->geometry(), QRect(104, 56, 99, 33));

    Run("acNewBtn");
    Key(Qt::Key_Down, Qt::ControlModifier);
    Key(Qt::Key_Right);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Find("Schalter2")->geometry(), QRect(9, 16, 75, 24));

    Click({150, 70});
    Click({40, 25}, Qt::ShiftModifier);
    Run("acAlignRight");
    EXPECT_EQ(Find("Schalter2")->pos(), QPoint(128, 16));

    Handles.CopyToClipboard();
    Handles.PasteFromClipboard();
    EXPECT_THAT(Selection(), ElementsAre("Schalter3", "Schalter4"));
    EXPECT_EQ(Handles.Frame(), QRect(112, 24, 99, 73));

    Key(Qt::Key_Delete);
    EXPECT_THAT(Project.Design.Objects(), SizeIs(2));
    TakeChanged();
    Handles.UndoDelete();
    EXPECT_EQ(Handles.Frame(), QRect(112, 24, 99, 73));
    EXPECT_TRUE(TakeChanged());
    EXPECT_FALSE(Handles.CanUndoDel());

    Key(Qt::Key_Escape);
    EXPECT_THAT(Selection(), IsEmpty());
    EXPECT_TRUE(Surface.HasFocus(Surface.window()->focusWidget()));
}

TEST_F(StretchHandle, EachGripMovesItsOwnEdgesByWholeGridSteps) {
    const QRect start(100, 100, 80, 40);
    const struct {
        QPoint Grip, Movement;
        QRect Expected;
    } cases[] = {
        {{100, 100}, {9, 17}, {108, 116, 72, 24}}, {{140, 100}, {9, 17}, {100, 116, 80, 24}},
        {{179, 100}, {9, 17}, {100, 116, 88, 24}}, {{100, 120}, {9, 17}, {108, 100, 72, 40}},
        {{179, 120}, {9, 17}, {100, 100, 88, 40}}, {{100, 139}, {9, 17}, {108, 100, 72, 56}},
        {{140, 139}, {9, 17}, {100, 100, 80, 56}}, {{179, 139}, {9, 17}, {100, 100, 88, 56}},
        {{120, 110}, {-5, -9}, {100, 92, 80, 40}}, {{179, 139}, {7, -7}, start},
        {{100, 100}, {160, 80}, {260, 180, 1, 1}}, {{120, 110}, {-200, 0}, {-20, 100, 80, 40}},
    };
    const TControl& panel = Insert("acNewPnl", start);
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.Expected));
        Handles.SetBoundsChildren(start);
        TakeChanged();
        Drag(test.Grip, test.Grip + test.Movement);
        EXPECT_EQ(panel.geometry(), test.Expected);
        EXPECT_EQ(TakeChanged(), test.Expected != start);
    }
}

TEST_F(StretchHandle, ADragShowsItsBoundsAndEscapeDropsIt) {
    const TControl& panel = Insert("acNewPnl", {100, 100, 80, 40});
    const QSignalSpy status(&Surface, &TDesignSurface::OnStatusText);
    Press({120, 110});
    MoveTo({136, 190});
    EXPECT_EQ(status.last().first().toString(), "  116, 180  |  80 x 40");
    EXPECT_NE(PixelAt({130, 180}), PixelAt({131, 180}));
    Key(Qt::Key_Escape);
    Release({136, 190});
    EXPECT_EQ(panel.pos(), QPoint(100, 100));
    EXPECT_EQ(status.last().first().toString(), "");
    EXPECT_EQ(PixelAt({130, 180}), PixelAt({131, 180}));
}

TEST_F(StretchHandle, GripsAreBlackGreyOrRedAndLeaveNothingBehind) {
    Insert("acNewPnl", {100, 100, 80, 40});
    Insert("acNewPnl", {200, 100, 80, 40});
    EXPECT_EQ(PixelAt({99, 99}), Qt::white);
    EXPECT_EQ(PixelAt({199, 99}), Qt::black);
    Click({120, 110}, Qt::ShiftModifier);
    EXPECT_EQ(PixelAt({199, 99}), Qt::white);
    EXPECT_EQ(PixelAt({102, 102}), QColor(0x80, 0x80, 0x80));
    Click({220, 110}, Qt::ShiftModifier);
    EXPECT_EQ(PixelAt({99, 99}), Qt::black);
    Run("acCtrlsLock");
    EXPECT_EQ(PixelAt({99, 99}), Qt::red);
}

TEST_F(StretchHandle, NoKindOfObjectActsOrTakesTheFocus) {
    for (const auto action : {"acNewLabel", "acNewPnl", "acNewBtn", "acNewImg", "acNewMemo", "acNewLst", "acNewTree",
                              "acNewPages", "acNewWeb", "acNewCbx"}) {
        SCOPED_TRACE(action);
        TControl& object = Insert(action, {100, 100, 120, 60});
        const QSignalSpy clicks(&object, &TControl::OnClick);
        const QByteArray before = Project.Design.PageObjects();
        Click({400, 300});
        TakeChanged();
        Click({110, 108});
        EXPECT_EQ(Handles.SelectedCtrl(), &object);
        Key(Qt::Key_Tab);
        object.setFocus();
        EXPECT_EQ(QApplication::focusWidget(), &Handles);
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_FALSE(TakeChanged());
        EXPECT_EQ(Project.Design.PageObjects(), before);
        Key(Qt::Key_Delete);
    }
}

TEST_F(StretchHandle, ClicksReachNestedAndOverlyingObjectsButNeverSpanTwoParents) {
    TControl& panel = Insert("acNewPnl", {100, 100, 200, 100});
    Insert("acNewBtn", {10, 10, 60, 25}, &panel);
    Insert("acNewBtn", {280, 150, 60, 25}).SetEnabled(false);
    Click({200, 180});
    Click({130, 120});
    EXPECT_THAT(Selection(), ElementsAre("Schalter1"));
    Click({200, 180}, Qt::ShiftModifier);
    EXPECT_THAT(Selection(), ElementsAre("Tafel1"));
    Click({290, 165});
    EXPECT_THAT(Selection(), ElementsAre("Schalter2"));
    Click({600, 100});
    EXPECT_THAT(Selection(), IsEmpty());
    EXPECT_THROW(Handles.AttachMulti(TDesign::NewWindow().get(), false), EBadChild);
}

TEST_F(StretchHandle, ARubberBandSelectsInOneContainerAndReportsOnce) {
    TControl& panel = Insert("acNewPnl", {100, 100, 200, 100});
    Insert("acNewBtn", {10, 10, 60, 25}, &panel);
    Insert("acNewBtn", {100, 10, 60, 25}, &panel);
    Insert("acNewImg", {320, 100, 30, 30});
    Handles.Detach();

    const QSignalSpy changes(&Handles, &TStretchHandle::OnSelCtrlChange);
    Drag({400, 50}, {150, 120});
    EXPECT_THAT(Selection(), ElementsAre("Tafel1", "Bild1"));
    EXPECT_EQ(changes.count(), 1);
    Drag({105, 190}, {290, 120}, Qt::ControlModifier);
    EXPECT_THAT(Selection(), ElementsAre("Schalter1", "Schalter2"));

    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Find("Schalter2")->geometry(), QRect(100, 10, 61, 25));
}

TEST_F(StretchHandle, PagesAreSwitchedByTheirTabsAndAreNeverSelected) {
    auto& pages = Insert<TJixPageControl>("acNewPages", {100, 100, 200, 150});
    TControl& onFirst = Insert("acNewBtn", {10, 10, 60, 25}, &pages);
    pages.PageAdd("Seite 2");
    Insert("acNewImg", {10, 10, 30, 30}, &pages);
    Click({200, 220});
    Handles.SelectAll();
    EXPECT_THAT(Selection(), ElementsAre("Bild1"));

    Handles.AttachWithoutMouse(&onFirst);
    EXPECT_EQ(pages.ActiveTab(), 0);
    Click({200, 220});
    const QPoint secondTab = pages.pos() + pages.TabRect(1).center();
    Drag(secondTab, secondTab + QPoint(40, 40));
    EXPECT_EQ(pages.ActiveTab(), 1);
    EXPECT_EQ(pages.pos(), QPoint(100, 100));
}

TEST_F(StretchHandle, AListScrollsAndUndoRestoresWhatStuckOutOfIt) {
    auto& list = Insert<TJixScrollBox>("acNewLst", {100, 100, 150, 100});
    Insert("acNewBtn", {8, 300, 60, 25}, &list);
    Key(Qt::Key_Delete);
    Handles.UndoDelete();
    EXPECT_EQ(Handles.Frame(), QRect(8, 300, 60, 25));

    const QScrollBar& bar = *list.ScrollArea().verticalScrollBar();
    ASSERT_TRUE(Eventually([&] { return bar.isVisible(); }));
    const QPoint thumb = bar.mapTo(&Page(), QPoint(bar.width() / 2, bar.width() + 4));
    Drag(thumb, thumb + QPoint(0, 90));
    EXPECT_EQ(bar.value(), bar.maximum());
    Click({130, 185});
    EXPECT_THAT(Selection(), ElementsAre("Schalter1"));
}

TEST_F(StretchHandle, TheUndoStepGoesWithItsParentAndWithTheDesign) {
    auto& pages = Insert<TJixPageControl>("acNewPages", {100, 100, 200, 150});
    Insert("acNewBtn", {10, 10, 60, 25}, &pages);
    Key(Qt::Key_Delete);
    ASSERT_TRUE(Handles.CanUndoDel());
    pages.PagesReplace({});
    EXPECT_FALSE(Handles.CanUndoDel());
    Handles.UndoDelete();

    Handles.SelectAll();
    Key(Qt::Key_Delete);
    ASSERT_TRUE(Handles.CanUndoDel());
    Project.Design.Reset();
    EXPECT_FALSE(Handles.CanUndoDel());
}

TEST_F(StretchHandle, PastesAreOffsetPulledBackAndGoIntoTheSelectedContainer) {
    TControl& panel = Insert("acNewPnl", {100, 100, 200, 100});
    Insert("acNewBtn", {470, 20, 75, 25});
    Handles.CopyToClipboard();
    for (int paste = 0; paste < 2; ++paste) {
        Handles.PasteFromClipboard();
        EXPECT_EQ(Handles.Frame(), QRect(475, 28, 75, 25));
    }
    Handles.AttachWithoutMouse(&panel);
    Handles.PasteFromClipboard();
    EXPECT_EQ(Find("Schalter4")->Parent(), &panel);
    EXPECT_EQ(Handles.Frame(), QRect(125, 28, 75, 25));

    Handles.AttachWithoutMouse(&panel);
    const QSignalSpy deletes(&Handles, &TStretchHandle::OnAfterDelete);
    Handles.CutToClipboard();
    EXPECT_THAT(deletes.first().first().toStringList(), ElementsAre("JixO_Tafel1", "JixO_Schalter4"));
    Handles.PasteFromClipboard();
    EXPECT_EQ(Handles.Frame(), QRect(100, 100, 200, 100));
    EXPECT_EQ(Find("Schalter4")->Parent(), Find("Tafel1"));

    StreamSaveToClipboard("Vantrelo Lumid Designer Objects", "TPF0\x7f");
    EXPECT_THROW(Handles.PasteFromClipboard(), EReadError);
    Click({200, 190});
    EXPECT_THAT(Selection(), ElementsAre("Tafel1"));
}

TEST_F(StretchHandle, TheOldSelectionStillStandsWhenAChangeIsAnnounced) {
    Insert("acNewPnl", {100, 100, 80, 40});
    Insert("acNewPnl", {200, 100, 80, 40});
    QStringList announced;
    QObject::connect(&Handles, &TStretchHandle::OnBeforeSelCtrlChange, &Window,
                     [&] { announced += Selection().join(u'+'); });
    Click({120, 110}, Qt::ShiftModifier);
    Key(Qt::Key_Delete);
    EXPECT_THAT(announced, ElementsAre("Tafel2", "Tafel2+Tafel1"));
}

TEST_F(StretchHandle, TypingAndDoubleClicksAreHandedOn) {
    Insert("acNewMemo", {100, 100, 80, 40});
    const QSignalSpy typed(&Handles, &TStretchHandle::OnKeyPress);
    const QSignalSpy edits(&Surface, &TDesignSurface::OnEditContent);
    Key(Qt::Key_A);
    Key(Qt::Key_B, Qt::AltModifier);
    Key(Qt::Key_Return);
    ASSERT_EQ(typed.count(), 1);
    EXPECT_EQ(typed.first().first().toString(), "a");

    QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, InWindow({300, 300}));
    EXPECT_EQ(edits.count(), 0);
    QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, InWindow({120, 110}));
    EXPECT_EQ(edits.count(), 1);
}
