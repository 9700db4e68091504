#include "ActionFixture.h"
#include "menu/model/RvfString.h"
#include "menu/objects/JixPageControl.h"

#include "platform/Drives.h"
#include "player/ActionParams.h"
#include "player/actions/WindowCommands.h"

#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using ActionExecutor = ActionFixture;

namespace {

constexpr char ThreePages[] = R"(object JixO_Seiten: TJixPageControl
    object A: TQivTabSheet Index = 0 end object B: TQivTabSheet Index = 1 end object C: TQivTabSheet Index = 2 end
  end)";

} // namespace

TEST_F(ActionExecutor, TakesRawFieldValuesAndFallsBackOnTheFixedParameter) {
    AddField("Voll");
    AddField("Leer");
    AddNode("Eintrag", {"{jixtFirma}", ""});
    Start();
    const TJixInfo info{.JixParam1 = "1",
                        .JixParam2 = "2",
                        .JixParam3 = "3",
                        .JixParamField1 = "voll",
                        .JixParamField2 = "Leer",
                        .JixParamField3 = "Fehlt"};
    const TOpenMenu& menu = Window->Menu();
    const TActionParams params = ResolveActionParams(menu, menu.Tree->Tree().First(), info);
    EXPECT_THAT(QStringList({params.P1, params.P2, params.P3, params.P4}), ElementsAre("{jixtFirma}", "2", "3", ""));
    EXPECT_EQ(ResolveActionParams(menu, nullptr, info).P1, "1");
}

TEST_F(ActionExecutor, KnowsWhichActionsAreUsable) {
    Objects += ThreePages;
    Start();
    const std::tuple<TJixCommand, TActionParams, bool> cases[] = {
        {coExecute, {}, false},
        {coExecute, {"", "a.exe", "/JIX_EnableByFile"}, true},
        {coExecute, {"", "a.exe", "/S jix_enablebyfile"}, false},
        {coExecute, {"a.txt", "", "JIX_EnableByFile"}, true},
        {coMsg, {RVFStringHeader(clRed)}, false},
        {coMsg, {"", "a.txt"}, true},
        {coShowPage, {"Seiten", "3"}, true},
        {coShowPage, {"Seiten", "-2"}, true},
        {coShowPage, {"Seiten", "4"}, false},
        {coShowPage, {"Knopf", "1"}, false},
        {coVideoPlay, {"Panel"}, false},
        {coWebNavigate, {"Web", "a.htm"}, true},
        {coWebRefresh, {}, false},
        {coWebStop, {}, true},
        {coPagesActivateTab, {}, true},
    };
    for (const auto& [command, params, usable] : cases) {
        EXPECT_EQ(IsActionEnabled(Window->Menu(), command, params), usable)
            << CommandToStr(command) << ' ' << params.P1 << ' ' << params.P2 << ' ' << params.P3;
    }
}

TEST_F(ActionExecutor, EveryCommandSurvivesMissingParametersAndObjects) {
    Start();
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    dismiss.start(10);
    for (int command = coNone; command <= coPagesActivateTab; ++command) {
        if (command == coExit)
            continue;
        Do(TJixCommand(command));
        Do(TJixCommand(command), {"Knopf", "?", "?", "?"});
    }
    EXPECT_TRUE(Window->isVisible());
    Do(coExit);
    EXPECT_TRUE(Ended);
}

TEST_F(ActionExecutor, TurnsPagesAndOpensTheTree) {
    Objects += ThreePages;
    AddNode("a", {}, ntEntry, AddNode("A", {}, ntCategory));
    Start();
    QList<int> shown;
    for (const char* page : {"2", "-1", "-1", "-2", "9"}) {
        Do(coShowPage, {"Seiten", page});
        shown += Object<TJixPageControl>("Seiten").ActiveTab() + 1;
    }
    EXPECT_THAT(shown, ElementsAre(2, 3, 1, 3, 3));

    for (const TJixCommand command : {coTreeExpand, coTreeCollapse}) {
        Do(command);
        EXPECT_EQ(Window->Menu().Tree->Tree().First()->Expanded(), command == coTreeExpand);
    }
}

TEST_F(ActionExecutor, HandsAddressesMailsAndFoldersToTheDesktop) {
    const QString file = Write("Texte/Lies mich.txt", "text");
    Start();
    const std::tuple<TJixCommand, QStringList, QString> cases[] = {
        {coUrl, {"https://example.org/?a=1&b"}, "https://example.org/?a=1&b"},
        {coUrl, {"texte\\lies mich.txt"}, file},
        {coMail, {"a@example.org", "A&B", "C"}, "mailto:a@example.org?subject=A%26B&body=C"},
        {coBrowse, {"TEXTE"}, *this / "Texte"},
        {coBrowse, {"?cd"}, DriveRootOf(Path())},
    };
    int number = 0;
    for (const auto& [command, params, opened] : cases) {
        Do(command, params);
        EXPECT_EQ(QDir::cleanPath(Call("xdg-open", ++number).value(0)), QDir::cleanPath(opened));
    }
    EXPECT_THAT(Messages.Texts(), IsEmpty());

    Do(coBrowse, {"Fehlt"});
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText('"' + *this / "Fehlt\" kann nicht durchsucht werden")));
}

TEST_F(ActionExecutor, TellsWhenTheDesktopFindsNoProgramAfterAll) {
    Write("Texte/Lies mich.txt", "text");
    Start();
    Programs.Add("xdg-open", "exit 3");
    const std::pair<TJixCommand, QStringList> cases[] = {
        {coBrowse, {"Texte"}}, {coMail, {"a@example.org"}}, {coExecute, {"Texte\\Lies mich.txt"}}};
    for (const auto& [command, params] : cases)
        Do(command, params);
    ASSERT_TRUE(Eventually([&] { return Messages.Texts().size() == 3; }));
    EXPECT_THAT(Messages.Texts(), testing::Each(HasText("Es wurde kein Programm gefunden, das Dateien des Typs")));
    EXPECT_THAT(Messages.Texts(), testing::UnorderedElementsAre(HasText("Texte"), HasText("\nmailto:a@example.org"),
                                                                HasText("Lies mich.txt")));
}

TEST_F(ActionExecutor, PrintsAFileOrSaysWhyNot) {
    const QString file = Write("a.txt", "text");
    Start();
    Do(coPrint, {"a.txt", "Hinweis"});
    EXPECT_THAT(Call("lp"), ElementsAre(file));
    Do(coPrint, {"b.txt"});
    Programs.Add("lp", "exit 1");
    Do(coPrint, {"a.txt", "Hinweis"});
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("b.txt\" wurde nicht gefunden!"),
                                              HasText("das txt-Dateien drucken kann.\r\n\r\nHinweis")));
}

TEST_F(ActionExecutor, ShowsATextFollowedByItsFile) {
    Write("a.txt", "aus der Datei");
    Options.MsgWndHeight = 420;
    Start();
    OnNextDialog([](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Testmenü");
        EXPECT_EQ(window.size(), QSize(610, 420));
        EXPECT_EQ(window.findChild<QTextEdit*>()->toPlainText(), "Vorab\naus der Datei");
        window.accept();
    });
    Do(coMsg, {"Vorab", "a.txt", "Titel", " 610 X -1"});
}

TEST_F(ActionExecutor, ShowsAPictureFileElseTheClickedPicture) {
    Objects += R"(object JixO_Bild: TJixImage Width = 20 Height = 20 Style = isColor Color = clRed
        JixInfo.JixCommand = coViewImg JixInfo.JixParam2 = 'Angeklickt' JixInfo.JixParam4 = '0x0' end)";
    Options.ImgWndWidth = 520;
    Options.ImgWndHeight = 410;
    Write("kaputt.png", "x");
    Start();
    Do(coViewImg, {"fehlt.png"});
    Do(coViewImg, {"kaputt.png"});
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("Aktion \"Bild in Fenster anzeigen\", Datei")));

    QString shown;
    OnNextDialog([&](QDialog& window) {
        shown = window.windowTitle();
        EXPECT_EQ(window.size(), QSize(520, 410));
        window.reject();
    });
    Object("Bild").Click();
    EXPECT_THAT(shown, HasText("Angeklickt"));
}

TEST_F(ActionExecutor, OpensAPopupBelowItsObjectWhoseEntriesAct) {
    auto menu = std::make_unique<TQivMenu>(TQivMenu{.Name = "Mehr"});
    menu->Items.Add(std::make_unique<TQivMenuEntry>(
        TQivMenuEntry{.Caption = "Weiter", .JixInfo = {.JixCommand = coPopupMenu, .JixParam1 = "Fehlt"}}));
    menu->Items.Add(std::make_unique<TQivMenuEntry>(
        TQivMenuEntry{.Caption = "Text", .JixInfo = {.JixCommand = coMsg, .JixParam1 = "Hallo"}}));
    Project.Menus.Add(std::move(menu));
    Start();
    Do(coPopupMenu, {"mehr"});
    const QPointer popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->pos(), Object("Knopf").mapToGlobal(QPoint(0, 30)));

    OnNextDialog([](QDialog& text) { text.accept(); });
    popup->setActiveAction(popup->actions().last());
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_TRUE(popup) << "deleted under the dialog of its own item";

    popup->actions().first()->trigger();
    EXPECT_THAT(Messages.Texts(), ElementsAre("Das Popup-Menü \"Fehlt\" existiert nicht oder ist leer."));
}

TEST_F(ActionExecutor, CopiesToAPlaceholderFolderOnlyAfterTheInstallMessage) {
    Write("Bilder/a.txt");
    Options.cbShowInstMsg = Options.cbInstMsgOnlyAccept = true;
    Start();
    const QString target = Window->Menu().Paths.GetShellPath("%Personal%") + "/Ziel/Neu";
    EXPECT_EQ(ExpandTargetPlaceholder(Window->Menu().Paths, "?Personal\\Ziel\\Neu"), target);

    OnNextDialog([](QDialog& message) { message.reject(); });
    Do(coCopyFiles, {"Bilder", "", "", "?Personal\\Ziel\\Neu"});

    QDir().mkpath(target + "/Bilder");
    OnNextDialog([](QDialog& message) {
        message.accept();
        OnNextDialog([](QDialog& copier) { copier.accept(); });
    });
    Do(coCopyFiles, {"Bilder", "", "", "?Personal\\Ziel\\Neu"});
    EXPECT_TRUE(QFile::exists(target + "/Bilder/a.txt"));
}
