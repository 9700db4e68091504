#include "toolkit/ui/Progress.h"

#include "support/Test.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

TEST(ProgressScope, LetsOnlyTheOperableWidgetBeUsed) {
    QWidget window;
    QPushButton start(&window), cancel(&window);
    cancel.move(100, 0);
    window.show();
    QStringList clicked;
    QObject::connect(&start, &QPushButton::clicked, [&] { clicked += "start"; });
    QObject::connect(&cancel, &QPushButton::clicked, [&] { clicked += "cancel"; });

    {
        TProgressScope progress(&cancel);
        QTimer::singleShot(0, &window, [&] {
            QTest::mouseClick(&start, Qt::LeftButton);
            QTest::mouseClick(&cancel, Qt::LeftButton);
        });
        EXPECT_TRUE(progress.WaitUntil([&] { return !clicked.isEmpty(); }));
        EXPECT_FALSE(progress.WaitUntil([] { return false; }, 1));
    }
    QTest::mouseClick(&start, Qt::LeftButton);
    EXPECT_THAT(clicked, ElementsAre("cancel", "start"));
}

TEST(ProgressScope, KeepsTheMouseFromMovingFocusAndSelection) {
    QWidget window;
    QPushButton cancel(&window);
    QListWidget list(&window);
    window.resize(400, 200);
    list.move(100, 0);
    list.addItems({"a", "b"});
    cancel.setFocus();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto placeOf = [&](int row) {
        return list.viewport()->mapTo(&window, list.visualItemRect(list.item(row)).center());
    };
    int cancelled = 0;
    QObject::connect(&cancel, &QPushButton::clicked, [&] { ++cancelled; });

    // Through the window, as the events of a real mouse come.
    const TProgressScope progress(&cancel);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, placeOf(0));
    QTest::mouseMove(window.windowHandle(), placeOf(1));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, placeOf(1));
    EXPECT_THAT(list.selectedItems(), IsEmpty());
    EXPECT_TRUE(cancel.hasFocus());

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, cancel.geometry().center());
    EXPECT_EQ(cancelled, 1);
}
