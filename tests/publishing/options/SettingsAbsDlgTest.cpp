#include "publishing/options/SettingsAbsDlg.h"

#include "OptionsFixture.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace {

/// The pages A, B and C, of which C and B are free, behind a tree or tabs.
class TSampleDlg : public TSettingsAbsDlg {
public:
    explicit TSampleDlg(bool withTree) {
        IniName = FDir / "Settings.ini";
        Password = "geheim";
        PagesWithoutPassword = {"C", "B"};
        if (withTree)
            SetPages(FTree = new QTreeWidget, FNotebook = new QStackedWidget);
        else
            SetPages(FTabs = new QTabWidget);
        for (const QString name : {"A", "B", "C"}) {
            auto* page = new QWidget;
            page->setWindowTitle(name);
            withTree ? FNotebook->addWidget(page) : FTabs->addTab(page, name);
            if (withTree)
                new QTreeWidgetItem(FTree, {name});
        }
    }

    /// Runs it, and tells what it showed: "AB:B" for the pages A and B with B in front, after "?" for the password.
    QString Run(const QString& page, TShowPages showPages, bool singlePage = false) {
        QString seen;
        const std::function<void(QDialog&)> look = [&](QDialog& dialog) {
            if (&dialog == this) {
                seen += Shown();
                return reject();
            }
            seen += u'?';
            OnNextDialog(look);
            dialog.findChild<QLineEdit*>()->setText(Password);
            dialog.accept();
        };
        OnNextDialog(look);
        Execute(page, showPages, singlePage);
        return seen;
    }

private:
    QString Shown() const {
        QString pages;
        for (int i = 0; FTabs && i < FTabs->count(); ++i)
            pages += FTabs->isTabVisible(i) ? FTabs->tabText(i) : QString();
        for (int i = 0; FTree && FTree->isEnabled() && i < FTree->topLevelItemCount(); ++i)
            pages += FTree->topLevelItem(i)->text(0);
        return pages + u':' + (FTabs ? FTabs->currentWidget() : FNotebook->currentWidget())->windowTitle();
    }

    TTempDir FDir;
    QTreeWidget* FTree = nullptr;
    QStackedWidget* FNotebook = nullptr;
    QTabWidget* FTabs = nullptr;
};

} // namespace

TEST(SettingsAbsDlg, ShowsTheFreePagesWithoutThePasswordAndAllWithIt) {
    TSampleDlg tree(true);
    EXPECT_EQ(tree.Run("A", spSmall), "CB:C");
    EXPECT_EQ(tree.Run("b", spAuto), "CB:B");
    EXPECT_EQ(tree.Run("A", spAuto), "?ABC:A");
    EXPECT_EQ(tree.Run("B", spAll, true), "?:B");

    TSampleDlg tabs(false);
    EXPECT_EQ(tabs.Run("A", spSmall), "BC:B");
    EXPECT_EQ(tabs.Run("C", spAll), "?ABC:C");
}

TEST(SettingsAbsDlg, RemembersALastPageForEachModeButTheAutomaticOne) {
    TSampleDlg dialog(true);
    dialog.Password.clear();
    dialog.Run("B", spAll, true);
    dialog.Run("C", spSmall);
    EXPECT_EQ(dialog.Run("", spAuto), "ABC:A");
    EXPECT_EQ(dialog.Run("", spAll), "ABC:B");
    EXPECT_EQ(dialog.Run("", spSmall), "ABC:C");
}

TEST(SettingsAbsDlg, DoesNotOpenWithoutThePasswordOrAFreePage) {
    for (const bool withTree : {true, false}) {
        TSampleDlg dialog(withTree);
        OnNextDialog([](QDialog& prompt) { prompt.reject(); });
        EXPECT_FALSE(dialog.Execute());

        const TScriptedMessages messages;
        dialog.PagesWithoutPassword.clear();
        EXPECT_FALSE(dialog.Execute({}, spSmall));
        EXPECT_THAT(messages.Texts(), ElementsAre(HasText("keine Einstellungsseiten")));
    }
}
