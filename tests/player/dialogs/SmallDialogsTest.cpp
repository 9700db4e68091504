#include "foundation/settings/QivMemIniFile.h"
#include "player/Translator.h"
#include "player/dialogs/FileChooseDlg.h"
#include "player/dialogs/SearchDlg.h"
#include "player/dialogs/StartProgressDlg.h"
#include "support/Test.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

TEST(FileChooseDlg, NeedsASelectionAndTakesADoubleClick) {
    TScriptedMessages messages;
    TFileChooseDlg dialog({"Eins", "Zwei"}, "gone");
    OnNextDialog([](QDialog& form) {
        Named<QPushButton>(form, "btnStart").click();
        EXPECT_TRUE(form.isVisible());
        const QListWidget& list = Named<QListWidget>(form);
        const QPoint second = list.visualItemRect(list.item(1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
    });

    EXPECT_TRUE(dialog.Execute({}, {}));
    EXPECT_EQ(dialog.Selected(), "Zwei");
    EXPECT_THAT(messages.Texts(), ElementsAre("Bitte wählen Sie ein Menü aus der Liste aus."));
    EXPECT_EQ(TFileChooseDlg({"Eins", "Zwei"}, "ZWEI").Selected(), "Zwei");
}

TEST(StartProgressDlg, EachStageFillsItsOwnBand) {
    TStartProgressDlg dialog;
    dialog.SetMaxPercent(50);
    dialog.SetPosition(3);
    EXPECT_EQ(dialog.Position(), 0);

    dialog.SetMaxPercent(100);
    dialog.MaxStep = 4;
    for (const auto& [step, percent] : {std::pair{0, 50}, {1, 63}, {4, 100}}) {
        dialog.SetPosition(step);
        EXPECT_EQ(dialog.Position(), percent);
    }
}

TEST(SearchDlg, GoesOnAfterAHitAndStartsAnewAfterAMissOrAnotherText) {
    QList<TSearchResult> answers = {{true}, {true, true}, {false, true}, {true}, {true}};
    QList<TSearchPart> asked;
    TSearchDlg dialog;
    dialog.OnSearch = [&](const QString&, const QString&, TSearchPart part) {
        asked.append(part);
        return answers.takeFirst();
    };
    TScriptedMessages messages;

    OnNextDialog([](QDialog& form) {
        const auto enter = [&](const QString& keys) {
            QTest::keyClicks(&Named<QComboBox>(form, "cbSearch"), keys);
            QTest::keyClick(&Named<QComboBox>(form, "cbSearch"), Qt::Key_Return);
            return Named<QPushButton>(form, "btnSearch").text() + u'|' + Named<QLabel>(form, "lInfo").text();
        };
        EXPECT_EQ(enter(""), "Suchen|");
        EXPECT_EQ(enter("abc"), "Weitersuchen|");
        EXPECT_THAT(enter(""), HasText("Weitersuchen|Das Ende wurde erreicht."));
        EXPECT_EQ(enter(""), "Suchen|Suchbegriff nicht gefunden.");
        EXPECT_EQ(enter(""), "Weitersuchen|");
        EXPECT_EQ(enter("d"), "Weitersuchen|");
        form.reject();
    });

    EXPECT_TRUE(dialog.Execute());
    EXPECT_THAT(asked, ElementsAre(ssFromSel, ssGoOn, ssGoOn, ssFromSel, ssFromSel));
    EXPECT_THAT(messages.Texts(), ElementsAre("Bitte geben Sie unter \"Suchtext\" einen Suchtext an."));
}

TEST(SearchDlg, AFilterWithAllExtrasComesBackAsItWasLeft) {
    TQivMemIniFile ini({});
    QStringList asked;
    const auto run = [&](std::function<void(QDialog&)> operate) {
        TSearchDlg dialog;
        dialog.Filter = dialog.ShowProgress = true;
        dialog.SearchIn = {"Titel", "Autor"};
        dialog.Options = {"Nur neue"};
        dialog.OnSearch = [&](const QString& text, const QString& searchIn, TSearchPart) {
            asked.append(searchIn + u':' + text + (dialog.OptionsValues[0] ? "+" : "-"));
            dialog.ShowProgressPos(1, 8);
            return TSearchResult{true};
        };
        dialog.LoadFromIni(ini, "ID\\SearchDlg");
        OnNextDialog(std::move(operate));
        dialog.Execute();
        dialog.SaveToIni(ini, "ID\\SearchDlg");
    };

    run([](QDialog& form) {
        Named<QComboBox>(form, "cbSearchIn").setCurrentIndex(1);
        Named<QComboBox>(form, "cbSearch").setEditText("\"a b\", c");
        Named<QPushButton>(form, "btnSearch").click();
        EXPECT_EQ(Named<QProgressBar>(form).value(), 13);
        form.findChildren<QCheckBox*>().last()->click();
        form.reject();
    });
    run([](QDialog& form) {
        Named<QPushButton>(form, "btnSearch").click();
        Named<QPushButton>(form, "btnFilterShowAll").click();
        form.reject();
    });
    EXPECT_THAT(asked, ElementsAre("Autor:\"a b\", c-", "Autor:\"a b\", c+", "Autor:+"));
    EXPECT_THAT(ini.ReadSection("MRU\\ID\\SearchDlg"), ElementsAre("0"));
}
