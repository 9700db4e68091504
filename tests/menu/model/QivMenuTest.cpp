#include "menu/model/QivMenu.h"
#include "support/Test.h"
#include "toolkit/xml/XmlDocument.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace {

TMenuList SampleMenus() {
    TXmlDocument xml;
    xml.Load(R"(<Menus>
        <Menu0 Name="File" Caption="Datei" MainMenu="1">
            <Item0 Caption="Speichern" Hotkey="16467"><Action Jix="coMsg"><Param1 Value="Hallo"/></Action></Item0>
            <Item1 Caption="-"/>
            <Item2 CaptionField="Titel"/>
        </Menu0>
        <Menu1 Name="FILE" Caption="Hilfe" MainMenu="1"/>
        <Menu2 Name="Empty"/>
    </Menus>)");
    TMenuList menus;
    menus.LoadFromXML(xml.Root());
    return menus;
}

QStringList CaptionsOf(const QWidget& menu) {
    QStringList captions;
    for (const QAction* item : menu.actions())
        captions += item->isSeparator() ? "----" : item->text() + (item->isEnabled() ? "" : " (off)");
    return captions;
}

} // namespace

TEST(MenuList, SurvivesSavingAndCopyingWithoutItsRunTimeState) {
    TMenuList menus = SampleMenus();
    EXPECT_TRUE(menus.ShowMainMenu);
    menus.ShowMainMenu = false;
    menus.GetItem(0)->Items.GetItem(0)->Enabled = false;
    const TXmlDocument xml;
    menus.SaveToXML(xml.Root());
    TMenuList loaded = SampleMenus();
    loaded.LoadFromXML(xml.Root());

    for (const TMenuList& other : {loaded, menus}) {
        ASSERT_EQ(other.Count(), 3);
        EXPECT_FALSE(other.ShowMainMenu);
        EXPECT_EQ(other.MainMenuCount(), 2);
        const TQivMenuEntry& entry = *other.FindMenu("FILE")->Items.GetItem(0);
        EXPECT_EQ(entry.Hotkey, 16467);
        EXPECT_EQ(entry.JixInfo, (TJixInfo{.JixCommand = coMsg, .JixParam1 = "Hallo"}));
        EXPECT_TRUE(entry.Enabled);
    }
}

TEST(MenuList, OnlyPopupsFollowTheRunTimeState) {
    const TMenuList menus = SampleMenus();
    TQivMenuEntry& entry = *menus.GetItem(0)->Items.GetItem(0);
    entry.DisplayCaption = "Sichern";
    entry.Enabled = false;

    QMenu popup;
    EXPECT_TRUE(menus.FillPopup("file", popup, true));
    EXPECT_THAT(CaptionsOf(popup), ElementsAre("Sichern (off)", "----", "(Titel)"));
    EXPECT_FALSE(menus.FillPopup("missing", popup, true));
    EXPECT_THAT(popup.actions(), IsEmpty());
    EXPECT_FALSE(menus.FillPopup("Empty", popup, true));

    QMenuBar bar;
    menus.FillMainMenu(bar, false);
    EXPECT_THAT(CaptionsOf(*bar.actions().at(0)->menu()), ElementsAre("Speichern", "----", ""));
}

TEST(MenuList, RefillingTheBarReusesItsItems) {
    QMenuBar bar;
    TMenuList().FillMainMenu(bar, true);
    const QAction* first = bar.actions().at(0);
    SampleMenus().FillMainMenu(bar, true);
    EXPECT_THAT(CaptionsOf(bar), ElementsAre("Datei", "Hilfe"));
    EXPECT_EQ(bar.actions().at(0), first);

    TMenuList().FillMainMenu(bar, true);
    EXPECT_THAT(CaptionsOf(bar), ElementsAre("Leer"));
    EXPECT_THAT(first->menu()->actions(), IsEmpty());
}

TEST(MenuList, AHotKeyRunsItsEntry) {
    QStringList run;
    TMenuList menus = SampleMenus();
    menus.OnFillMainMenuItem = [&](QAction& item, TQivMenuEntry& entry) {
        QObject::connect(&item, &QAction::triggered, [&] { run += entry.Caption; });
    };
    QMainWindow window;
    menus.FillMainMenu(*window.menuBar(), false);
    menus.FillMainMenu(*window.menuBar(), false);
    window.show();
    ASSERT_TRUE(Eventually([&] { return window.isActiveWindow(); }));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(run, ElementsAre("Speichern"));
}
