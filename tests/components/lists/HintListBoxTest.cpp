#include "components/lists/HintListBox.h"

#include "support/Test.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

TEST(HintListBox, ShowsTheHostsHintOneEntryLower) {
    THintListBox list;
    list.addItems({"kurz", QString(200, u'x')});
    list.OnEnableHint = [&](int index) { return list.ItemTooLong(index); };
    list.OnShowHintText = [](int) { return "Hinweis"; };
    list.show();
    const auto hintAt = [&](QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, list.viewport()->mapToGlobal(point), Qt::NoButton, {}, {});
        QApplication::sendEvent(list.viewport(), &move);
        return list.findChild<QLabel*>("HintWindow");
    };
    const QRect entry = list.visualItemRect(list.item(1));
    const QPoint onEntry = entry.topLeft() + QPoint(5, 5);

    const QLabel* hint = hintAt(onEntry);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->geometry().topLeft(),
              list.viewport()->mapToGlobal(entry.topLeft() + QPoint(-1, entry.height() - 3)));
    EXPECT_FALSE(hintAt({5, 5}));
    EXPECT_TRUE(hintAt(onEntry));
    EXPECT_FALSE(hintAt(entry.bottomLeft() + QPoint(5, 20)));
    list.ShowHint = false;
    EXPECT_FALSE(hintAt(onEntry));
}
