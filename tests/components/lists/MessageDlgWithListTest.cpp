#include "components/lists/MessageDlgWithList.h"

#include "foundation/widgets/HelpSystem.h"
#include "support/Test.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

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

TEST(MessageDlgWithList, F1OpensThePageOfItsHelpContext) {
    const TMessageHandler previous = SetMessageHandler({});
    const TTempDir help;
    help.Write("Fehler.htm", "<p>Fehlerliste</p>");
    help.Write("Contexts.ini", "[Contexts]\n4130=Fehler.htm\n");
    const QString ownFolder = ProgramHelp().Folder();
    ProgramHelp().SetFolder(help.Path());
    QString shown;
    OnNextDialog([&](QDialog& box) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(&box, Qt::Key_F1);
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "HelpWindow" && window->isVisible())
                shown = window->findChild<QTextBrowser*>()->toPlainText();
        }
        box.reject();
    });
    MessageDlgWithList("Fehler:", mtError, {mrOk}, {"a"}, 4130);
    EXPECT_EQ(shown, "Fehlerliste");
    ProgramHelp().SetFolder(ownFolder);
    SetMessageHandler(previous);
}
