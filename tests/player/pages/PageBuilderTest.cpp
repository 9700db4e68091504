#include "../RunningMenu.h"
#include "foundation/settings/QivIni.h"
#include "menu/media/JixMediaPlayer.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPanel.h"
#include "platform/Registry.h"
#include "player/web/JixWebBrowser.h"
#include "support/Clips.h"
#include "support/FakePrograms.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using PageBuilder = RunningMenu;

TEST_F(PageBuilder, RepeatsAButtonForEveryNodeWithOrWithoutATree) {
    const TFakePrograms programs;
    AddField("Datei");
    AddNode("a", {"a.txt"}, ntEntry, AddNode("A", {""}, ntCategory));
    AddNode("b", {"b.txt"});
    Write("b.txt", "text");
    for (const QString tree : {"", "object JixO_Baum: TJixTree end"}) {
        Objects = tree + R"(
            object JixO_Liste: TJixScrollBox ButtonRepeat = True ButtonSpace = 4
              object JixO_Knopf: TJixButton Top = 7 Height = 20 ColorUp = clRed JixCaption1Field = 'Datei'
                JixInfo.JixCommand = coExecute JixInfo.JixParamField1 = 'Datei'
              end
            end)";
        Start();
        QStringList buttons;
        for (const TJixButton* button : Object("Liste").findChildren<TJixButton*>())
            buttons += QString("%1 %2 %3").arg(button->Top()).arg(button->Caption()).arg(button->Enabled());
        EXPECT_THAT(buttons, ElementsAre("7  0", "31 a.txt 1", "55 b.txt 1"));
        EXPECT_EQ(Object<TJixButton>("Knopf3").ColorUp(), clRed);
        EXPECT_FALSE(Window->Menu().Tree->isVisible());
    }
    Object("Knopf3").Click();
    EXPECT_TRUE(Eventually([&] { return programs.Calls("xdg-open") == QList<QStringList>{{*this / "b.txt"}}; }));
}

TEST_F(PageBuilder, TheTreeRunsItsActionOnlyForAnEntryThatHasOne) {
    const TFakePrograms programs;
    AddField("Datei");
    AddNode("Ohne");
    AddNode("Mit", {"a.txt"});
    Write("a.txt", "text");
    Objects = "object JixO_Baum: TJixTree JixInfo.JixCommand = coExecute JixInfo.JixParamField1 = 'Datei' end";
    Start();
    TContentTreeView& view = Object<TJixTree>("Baum").View();
    EXPECT_EQ(Window->focusWidget(), &view);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(&view, key);
    Focus(0);
    emit Object<TJixTree>("Baum").OnNodeDblClick(view.Tree().Last());
    EXPECT_TRUE(Eventually([&] { return programs.Calls("xdg-open").size() == 2; }));
}

TEST_F(PageBuilder, SearchesTheTreeFromAnInputFieldAndFromTheDialog) {
    Project.ProjectID = "ID";
    AddField("A");
    AddField("B");
    AddNode("Getrennt", {"rot", "Apfel"});
    AddNode("Erster", {"", "Apfel, ROT"});
    AddNode("Zweiter", {"roter Apfel"});
    Objects =
        "object JixO_Baum: TJixTree end\n"
        "object JixO_Suche: TJixComboBox Text = 'x' JixInfo.JixCommand = coTreeSearch JixInfo.JixParam1 = 'Baum' end";
    Start();
    auto& box = Object<TJixComboBox>("Suche");
    QTest::keyClicks(&box.Combo(), "rot apfel");
    for (const char* expected : {"Erster", "Zweiter", "Erster"}) {
        QTest::keyClick(&box.Combo(), Qt::Key_Return);
        EXPECT_EQ(FocusedCaption(), expected);
    }
    EXPECT_THAT(box.Items(), ElementsAre("rot apfel"));
    box.SetText({});
    QTest::keyClick(&box.Combo(), 'r');
    EXPECT_EQ(box.Combo().lineEdit()->selectedText(), "ot apfel");

    OnNextDialog([](QDialog& dialog) {
        auto* input = dialog.findChild<QComboBox*>("cbSearch");
        input->setEditText("roter");
        QTest::keyClick(input, Qt::Key_Return);
        dialog.reject();
    });
    QTest::keyClick(&Object<TJixTree>("Baum").View(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(FocusedCaption(), "Zweiter");
    const QString settings = Window->Menu().IniName();
    Window.reset();
    EXPECT_EQ(TQivIni(settings).ReadString("MRU\\ID\\SearchDlg", "0"), "roter");
}

TEST_F(PageBuilder, ARegistryLabelShowsTheTextForItsValue) {
    Objects = R"(object JixO_Text: TJixLabel
        Caption = 'jix_reg:Default=nicht installiert;ReadKey=Software\X\Version;Result:1=installiert' end)";
    const std::pair<std::optional<TRegistryValue>, QString> cases[] = {{std::nullopt, "nicht installiert"},
                                                                       {1, "installiert"},
                                                                       {QString("1"), "installiert"},
                                                                       {2, "nicht installiert"}};
    for (const auto& [value, expected] : cases) {
        if (value)
            TRegistryKey(rrCurrentUser, "Software\\X").Write("Version", *value);
        Start();
        EXPECT_EQ(Object<TJixLabel>("Text").Caption(), expected);
    }
}

TEST_F(PageBuilder, AFormattedTextOffersToCopyWhatIsSelected) {
    Write("Text.txt", "Siehe www.example.org");
    Objects =
        "object JixO_Text: TJixMemo JixTextFile = 'Text.txt' end object JixO_Zu: TJixMemo CopyAllowed = False end";
    Start();
    EXPECT_FALSE(Object<TJixMemo>("Zu").View().PopupMenu);
    TRichView& view = Object<TJixMemo>("Text").View();
    EXPECT_TRUE(view.Document().find("example").charFormat().isAnchor());
    const QList<QAction*> items = view.PopupMenu->actions();
    for (const bool selected : {false, true}) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, {}, {});
        QApplication::sendEvent(view.viewport(), &request);
        EXPECT_EQ(items[1]->isEnabled(), selected);
        items[selected]->trigger();
        view.PopupMenu->close();
    }
    EXPECT_EQ(QApplication::clipboard()->text(), "Siehe www.example.org");
}

TEST_F(PageBuilder, LinksVideoButtonsAndClosesTheVideoOfAnEntry) {
    AddField("Film");
    AddNode("Eins", {"a.avi"});
    AddNode("Zwei");
    MakeVideo(*this / "a.avi", {.Seconds = 60, .FramesPerSec = 2});
    Objects = R"(object JixO_Baum: TJixTree end object JixO_Film: TJixPanel end
        object JixO_Halt: TJixButton JixInfo.JixCommand = coVideoStop JixInfo.JixParam1 = 'Film' end
        object JixO_Los: TJixButton
          JixInfo.JixCommand = coVideoPlay JixInfo.JixParam1 = 'Film' JixInfo.JixParamField2 = 'Film'
        end)";
    Start();
    EXPECT_EQ(Object<TJixPanel>("Film").GetMediaPlayer()->FileField, "Film");
    EXPECT_FALSE(Object("Halt").Enabled());
    Object("Los").Click();
    EXPECT_TRUE(Eventually([&] { return Object("Halt").Enabled(); }));
    Focus(1);
    EXPECT_TRUE(Eventually([&] { return !Object("Halt").Enabled(); }));
    EXPECT_FALSE(Object("Los").Enabled());
}

TEST_F(PageBuilder, PutsABrowserInPlaceOfItsStubAndLinksItsObjects) {
    AddField("Seite");
    AddNode("Eins");
    AddNode("Zwei", {"b.html"});
    for (const QByteArray name : {"a", "b", "c"})
        Write(name + ".html", "<title>Seite " + name + "</title>");
    Objects = R"(object JixO_Baum: TJixTree end object JixO_Titel: TJixLabel end
        object JixO_Web: TJixWebBrowserStub Left = 200 URL = 'a.html' URLField = 'Seite' CtrlTitleName = 'Titel' end
        object JixO_Adresse: TJixComboBox JixInfo.JixCommand = coWebNavigate JixInfo.JixParam1 = 'Web' end
        object JixO_Vor: TJixButton JixInfo.JixCommand = coWebForward JixInfo.JixParam1 = 'Web' end
        object JixO_Lose: TJixButton JixInfo.JixCommand = coWebStop end)";
    Start();
    const auto shows = [&](const QString& title) {
        return Eventually([&] { return Object<TJixLabel>("Titel").Caption() == title; });
    };
    EXPECT_TRUE(Object<TJixWebBrowser>("Web").isVisible() && !Object("WebStub").isVisible());
    EXPECT_FALSE(Object("Vor").Enabled() || Object("Lose").Enabled());
    EXPECT_TRUE(shows("Seite a"));
    Focus(1);
    EXPECT_TRUE(shows("Seite b"));

    auto& address = Object<TJixComboBox>("Adresse");
    address.SetText(*this / "c.html");
    QTest::keyClick(&address.Combo(), Qt::Key_Return);
    EXPECT_TRUE(shows("Seite c"));
}

TEST_F(PageBuilder, TheRepeatedButtonLeavesTheListsOfItsVideo) {
    AddNode("Eins");
    Objects = R"(object JixO_Film: TJixPanel end
        object JixO_Liste: TJixScrollBox ButtonRepeat = True
          object JixO_Halt: TJixButton JixInfo.JixCommand = coVideoStop JixInfo.JixParam1 = 'Film' end
        end)";
    Start();
    EXPECT_THAT(Object<TJixPanel>("Film").GetMediaPlayer()->CtrlsStop, IsEmpty());
}
