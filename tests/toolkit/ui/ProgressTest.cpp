#include "toolkit/ui/Progress.h"

#include "support/Test.h"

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
