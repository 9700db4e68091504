#include "components/toolbar/ToolBarSaver.h"

#include "components/toolbar/ToolBarSaverDlg.h"
#include "foundation/widgets/ListViews.h"
#include "support/Test.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

/// A program with the commands A to E, whose toolbar was designed as "A | B" with a menu on B.
struct TProgram {
    explicit TProgram(const TTempDir& settings) {
        Window.setObjectName("MainDlg");
        for (const QString name : {"E", "D", "C", "B", "A"}) {
            auto* action = new QAction("&" + name + "...", &Window);
            action->setObjectName("ac" + name);
            Saver.AddAction(action);
        }
        Bar.addAction(Action("acA"));
        Bar.addSeparator();
        Bar.addAction(Action("acB"));
        ButtonB()->setMenu(&Menu);
        Saver.AddDropDownMenu(Action("acB"), &Menu);
        Saver.Sort = true;
        Saver.IniName = settings / "Settings.ini";
        Saver.UpdateToolBar();
    }

    QAction* Action(const QString& name) const { return Window.findChild<QAction*>(name); }
    QToolButton* ButtonB() const { return qobject_cast<QToolButton*>(Bar.widgetForAction(Action("acB"))); }

    QString Buttons() const {
        QString buttons;
        for (const QAction* action : Bar.actions())
            buttons += action->isSeparator() ? "|" : action->iconText();
        return buttons;
    }

    void Customise(const std::function<void(TToolBarSaverDlg&)>& operate, int result = QDialog::Accepted) {
        OnNextDialog([&](QDialog& dialog) {
            operate(static_cast<TToolBarSaverDlg&>(dialog));
            if (dialog.isVisible())
                dialog.done(result);
        });
        Saver.Execute();
    }

    QMainWindow Window;
    QMenu Menu;
    QToolBar& Bar = *Window.addToolBar("Projekt");
    TToolBarSaver Saver{"Saver", &Bar, &Window};
};

void Click(QDialog& dialog, const char* button) {
    dialog.findChild<QToolButton*>(button)->click();
}

void Select(QTreeWidget& list, const QList<int>& indexes) {
    list.clearSelection();
    for (const int index : indexes)
        ListViewSelectItem(list, index);
}

void Drag(const QTreeWidget& from, const QTreeWidget& to, int target) {
    const std::unique_ptr<QMimeData> data(from.model()->mimeData(from.selectionModel()->selectedRows()));
    const QPoint point = to.visualItemRect(to.topLevelItem(target)).center();
    QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(to.viewport(), &enter);
    QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    if (enter.isAccepted())
        QApplication::sendEvent(to.viewport(), &drop);
}

} // namespace

TEST(ToolBarSaver, TheChosenLayoutReturnsAtTheNextStart) {
    const TTempDir settings;
    TProgram program(settings);
    program.Customise([](TToolBarSaverDlg& dialog) {
        EXPECT_THAT(ListViewToStrings(*dialog.lvAll), ElementsAre("Separator", "C", "D", "E"));
        Select(*dialog.lvSel, {0});
        Select(*dialog.lvAll, {0, 1, 3});
        Click(dialog, "btnLtoR");
        EXPECT_THAT(ListViewToStrings(*dialog.lvAll), ElementsAre("Separator", "D"));
        EXPECT_EQ(dialog.findChild<QLabel*>("lHint")->text(), "D");
        Click(dialog, "btnUp");
        Click(dialog, "btnDown");
    });
    EXPECT_EQ(program.Buttons(), "|ACE|B");
    EXPECT_EQ(program.ButtonB()->menu(), &program.Menu);

    TProgram restarted(settings);
    EXPECT_EQ(restarted.Buttons(), "|ACE|B");
    restarted.Saver.DeleteAction(restarted.Action("acC"));
    restarted.Saver.UpdateToolBar();
    EXPECT_EQ(restarted.Buttons(), "|AE|B");
}

TEST(ToolBarSaver, EntriesAreDraggedBetweenTheListsOnly) {
    const TTempDir settings;
    TProgram program(settings);
    const auto operate = [](TToolBarSaverDlg& dialog) {
        Select(*dialog.lvAll, {2});
        Drag(*dialog.lvAll, *dialog.lvSel, 0);
        Select(*dialog.lvSel, {2, 3});
        Drag(*dialog.lvSel, *dialog.lvSel, 0);
        Drag(*dialog.lvSel, *dialog.lvAll, 1);
        EXPECT_THAT(ListViewToStrings(*dialog.lvAll), ElementsAre("Separator", "C", "B", "E"));
        EXPECT_THAT(ListViewToStrings(*dialog.lvSel), ElementsAre("A", "D"));

        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.lvSel->setFocus();
        QTest::keyClick(dialog.lvSel, Qt::Key_Delete);
        EXPECT_THAT(ListViewToStrings(*dialog.lvSel), ElementsAre("A"));
    };
    program.Customise(operate, QDialog::Rejected);
    EXPECT_EQ(program.Buttons(), "A|B");
}

TEST(ToolBarSaver, AnEmptyToolBarIsALineAndAResetWaitsForTheRestart) {
    const TTempDir settings;
    TProgram program(settings);
    program.Customise([](TToolBarSaverDlg& dialog) { Click(dialog, "btnRtoLAll"); });
    EXPECT_EQ(TProgram(settings).Bar.maximumHeight(), 2);

    const TScriptedMessages messages({mrYes});
    program.Customise([](TToolBarSaverDlg& dialog) {
        Click(dialog, "btnLtoRAll");
        Click(dialog, "btnReset");
    });
    EXPECT_THAT(messages.Texts(), Contains(HasText("erst nach dem Neustart")));
    EXPECT_EQ(program.Buttons(), "ABCDE");
    EXPECT_GT(program.Bar.maximumHeight(), 2);
    EXPECT_EQ(TProgram(settings).Buttons(), "A|B");
}
