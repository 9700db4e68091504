#include "components/lists/MessageDlgWithList.h"

#include "support/Test.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

TEST(MessageDlgWithList, TheListGrowsWithItsLinesAsFarAsTheScreenAllows) {
    const TMessageHandler previous = SetMessageHandler({});
    for (const int count : {1, 1000}) {
        SCOPED_TRACE(count);
        OnNextDialog([&](QDialog& box) {
            const auto* list = box.findChild<QPlainTextEdit*>();
            QPushButton* yes = qobject_cast<QMessageBox*>(&box)->defaultButton();
            EXPECT_GE(box.width(), 500);
            EXPECT_EQ(list->height() == 80, count == 1);
            EXPECT_LT(list->height(), 0.6 * box.screen()->availableSize().height());
            EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
            EXPECT_GT(yes->mapTo(&box, QPoint()).y(), list->geometry().bottom());
            yes->click();
        });
        EXPECT_EQ(MessageDlgWithList("Weiter?", mtError, {mrYes, mrNo}, QStringList(count, QString(300, u'x'))), mrYes);
    }
    SetMessageHandler(previous);
}
