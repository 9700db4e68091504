#include "foundation/widgets/Controls.h"
#include "foundation/widgets/ComboBoxes.h"
#include "foundation/widgets/ConfirmWithAll.h"
#include "foundation/widgets/CountTimer.h"
#include "foundation/widgets/ItemDelegates.h"
#include "foundation/widgets/KeyFilters.h"
#include "foundation/widgets/Placement.h"
#include "foundation/widgets/SizeGrip.h"
#include "foundation/widgets/TopMostWindow.h"
#include "support/Test.h"
#include "toolkit/Exception.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

TEST(CountTimer, StopsOnTheTickAfterTheLastAndFreesItself) {
    const QPointer timer = new TCountTimer;
    timer->MaxCount = 3;
    timer->UseMaxCount = timer->FreeAtMaxCount = true;
    QString log;
    QObject::connect(timer, &QTimer::timeout, [&] { log += timer->IncCount() ? "+" : "-"; });
    QObject::connect(timer, &TCountTimer::OnMaxCount, [&] { log += "max"; });
    timer->start(0);
    ASSERT_TRUE(Eventually([&] { return !timer; }));
    EXPECT_EQ(log, "+++max-");
}

TEST(TopMostWindow, ChangesAShownWindowWithoutHidingIt) {
    QWidget form;
    form.show();
    TTopMostWindow topMost(form);
    const QSignalSpy changes(&topMost, &TTopMostWindow::OnAfterChange);
    topMost.SetAlwaysOnTop(true);
    topMost.SetAlwaysOnTop(true);
    EXPECT_TRUE(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(changes.size(), 1);
}

TEST(SizeGrip, KeepsItsCornerAndIsForbiddenWhileMaximised) {
    QWidget form;
    TSizeGrip grip(&form);
    form.resize(300, 200);
    form.show();
    EXPECT_EQ(grip.geometry().bottomRight(), form.rect().bottomRight());
    form.showMaximized();
    EXPECT_TRUE(grip.isVisible());
    EXPECT_EQ(grip.cursor().shape(), Qt::ForbiddenCursor);
    form.showNormal();
    EXPECT_EQ(grip.cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_THROW(TSizeGrip{&grip}, EInvalidOperation);
}

TEST(ComboBoxes, PipePairsNeedAClosedOrCompleteLastPair) {
    for (const auto& [pairs, count, lastValue] :
         {std::tuple{"a|1|b|2", 2, "2"}, {"a|1|b||", 2, ""}, {"a|1|b|", 2, ""}, {"a|1|b", 1, "1"}, {"", 0, "none"}}) {
        SCOPED_TRACE(pairs);
        QComboBox combo;
        AddPipePairs(combo, pairs);
        combo.setCurrentIndex(combo.count() - 1);
        EXPECT_EQ(combo.count(), count);
        EXPECT_EQ(GetComboObjectStringDef(combo, "none"), lastValue);
    }
}

TEST(ComboBoxes, RefuseATextTwice) {
    const TScriptedMessages messages;
    QComboBox combo;
    for (const auto* text : {"a", "b", "A"})
        AddUniqueComboItem(combo, text);
    EXPECT_EQ(combo.currentText(), "b");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("\"A\" existiert bereits!")));
}

TEST(ItemDelegates, GreenStripMarksTheSelectedItem) {
    QListWidget list;
    list.addItems({"a", "b"});
    list.setItemDelegate(new TImageItemDelegate({.SecondLine = true, .UseColors = true}, &list));
    list.setCurrentRow(1);
    list.show();
    const QImage shot = list.viewport()->grab().toImage();
    const auto stripOf = [&](int row) { return shot.pixelColor(3, list.visualItemRect(list.item(row)).center().y()); };
    EXPECT_EQ(stripOf(0), list.palette().color(QPalette::Base));
    EXPECT_EQ(stripOf(1), QColor(128, 192, 128));
}

TEST(ConfirmWithAll, AsksNoMoreAfterAnAnswerForAll) {
    for (const TModalResult forAll : {mrYesToAll, mrNoToAll}) {
        const TScriptedMessages messages({mrYes, mrCancel, forAll});
        TAllAnswer all = aaNone;
        for (const bool expected : {true, false, forAll == mrYesToAll, forAll == mrYesToAll})
            EXPECT_EQ(ConfirmWithAll("?", mtWarning, all), expected);
        EXPECT_THAT(messages.Shown, SizeIs(3));
    }
}

TEST(KeyFilters, KeepForbiddenCharactersFromAnEdit) {
    QLineEdit name;
    QLineEdit path;
    InstallKeyFilter(name, [](QChar key) { return FilterFileNameKey(key, "."); });
    InstallKeyFilter(path, FilterPathKey);
    for (QLineEdit* edit : {&name, &path}) {
        QTest::keyClicks(edit, "C:\\a*.b?c");
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    EXPECT_EQ(name.text(), "Cab");
    EXPECT_EQ(path.text(), "C:\\a.b");
    EXPECT_TRUE(FilterFileNameKey(u'\b'));
    EXPECT_FALSE(FilterPathKey(u'\t'));
}

TEST(Controls, ActivatingTurnsToThePage) {
    QTabWidget tabs;
    tabs.addTab(new QWidget, "first");
    auto* edit = new QLineEdit(tabs.widget(tabs.addTab(new QWidget, "second")));
    EXPECT_TRUE(ActivateControl(edit));
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(tabs.focusWidget(), edit);
    edit->setEnabled(false);
    EXPECT_FALSE(ActivateControl(edit));
    EXPECT_FALSE(ActivateControl(nullptr));
}

TEST(Controls, LastStatusPanelReachesToTheEndOfTheBar) {
    QStatusBar bar;
    for (const int width : {100, 50}) {
        auto* panel = new QLabel;
        panel->setFixedWidth(width);
        bar.addWidget(panel);
    }
    bar.resize(400, 20);
    bar.show();
    for (const auto& [x, panel] : {std::pair{50, 0}, {130, 1}, {300, 1}, {450, -1}}) {
        QCursor::setPos(bar.mapToGlobal(QPoint(x, 5)));
        EXPECT_EQ(StatusBarPanelAtCursor(bar), panel) << x;
    }
}

TEST(Placement, OnlyAScrollAreaKeepsTheMarginOfALargeControl) {
    QScrollArea scrollArea;
    QWidget panel;
    QWidget control;
    scrollArea.resize(250, 250);
    scrollArea.show();
    panel.resize(250, 250);
    control.resize(300, 50);
    PlaceControlHorz(control, scrollArea, 10, 0.5);
    EXPECT_EQ(control.x(), 10);
    CenterControl(control, panel);
    EXPECT_EQ(control.pos(), QPoint(-25, 100));
}

TEST(Placement, ScalingLeavesTheHeightOfAnEdit) {
    QWidget form;
    QLineEdit edit(&form);
    form.resize(200, 100);
    edit.setGeometry(10, 10, 100, 21);
    ScaleFormToScreenPPI(form, form.logicalDpiY() / 2);
    EXPECT_EQ(form.size(), QSize(400, 200));
    EXPECT_EQ(edit.geometry(), QRect(20, 20, 200, 21));
}
