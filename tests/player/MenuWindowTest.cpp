#include "RunningMenu.h"
#include "support/Pictures.h"
#include "toolkit/graphics/Picture.h"

#include <QHelpEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

namespace {

class MenuWindow : public RunningMenu {
protected:
    QPoint PagePosition() const { return Window->findChild<QWidget*>(MainPanelName)->pos(); }

    const QSize Screen = QApplication::primaryScreen()->size();
};

} // namespace

TEST_F(MenuWindow, HasTheBorderOfItsDesign) {
    const std::tuple<const char*, Qt::WindowType, bool, bool> cases[] = {
        {"bsSingle", Qt::Window, false, false},   {"bsSizeable", Qt::Window, false, true},
        {"bsNone", Qt::Window, true, false},      {"bsDialog", Qt::Window, false, false},
        {"bsToolWindow", Qt::Tool, false, false}, {"bsSizeToolWin", Qt::Tool, false, true},
        {"nonsense", Qt::Window, false, false},
    };
    Page = "Left = 10 Top = 10 Width = 400 Height = 300";
    for (const auto& [name, type, borderless, sizeable] : cases) {
        SCOPED_TRACE(name);
        Design.ptWndBorder = name;
        Start();
        EXPECT_EQ(Window->windowType(), type);
        EXPECT_EQ(Window->IsBorderless(), borderless);
        EXPECT_EQ(Window->minimumSize(), QSize(420, 320));
        EXPECT_EQ(Window->maximumSize(), sizeable ? Screen : QSize(420, 320));
        EXPECT_EQ(PagePosition(), QPoint(10, 10));
    }
}

TEST_F(MenuWindow, CentresASmallPageAndScrollsALargeOne) {
    Design.ptWndBorder = "bsSizeable";
    Start();
    Window->resize(500, 340);
    EXPECT_TRUE(Eventually([&] { return PagePosition() == QPoint(50, 20); }));

    Page = QString("Width = %1 Height = 300").arg(Screen.width() + 80);
    Start();
    EXPECT_EQ(Window->minimumWidth(), Screen.width() - 50);
    Design.ptWndBorder = "bsSingle";
    Start();
    EXPECT_EQ(Window->width(), Screen.width() - 100);
    EXPECT_TRUE(Eventually([&] { return Window->findChild<QScrollArea*>()->horizontalScrollBar()->maximum() >= 180; }));
    EXPECT_EQ(PagePosition(), QPoint(0, 0));
}

TEST_F(MenuWindow, TakesTheShapeOfItsPictureAndElseCoversTheDesktop) {
    Design.ptWndShapeForm = Design.ptWndHideDesktop = true;
    Start();
    EXPECT_FALSE(Window->IsShape());
    EXPECT_EQ(Window->size(), Screen);
    EXPECT_TRUE(Window->windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));

    QImage picture = FilledImage({40, 30}, Qt::magenta);
    QPainter(&picture).fillRect(10, 5, 20, 10, Qt::blue);
    Page = "Left = 8 Top = 8 Width = 40 Height = 30";
    PageFill = "Style = isPicture PictureOriginal.Data = {" + TPicture(picture).ToStored().toHex() + u'}';
    Start();
    EXPECT_EQ(Window->size(), QSize(40, 30));
    EXPECT_EQ(Window->mask().boundingRect(), QRect(10, 5, 20, 10));
    EXPECT_EQ(PagePosition(), QPoint(0, 0));
}

TEST_F(MenuWindow, GrowsByItsMenuBarWhoseItemsFollowTheEntry) {
    AddField("Datei");
    AddNode("Mit", {"a.txt"});
    AddNode("Ohne");
    Objects = "object JixO_Baum: TJixTree end";
    auto menu = std::make_unique<TQivMenu>(TQivMenu{.Name = "M", .Caption = "M", .MainMenu = true});
    menu->Items.Add(std::make_unique<TQivMenuEntry>(
        TQivMenuEntry{.Caption = "Nichts",
                      .CaptionField = "Datei",
                      .JixInfo = {.JixCommand = coExecute, .JixParamField1 = "Datei"}}));
    menu->Items.Add(std::make_unique<TQivMenuEntry>(TQivMenuEntry{.JixInfo = {.JixCommand = coWebBack}}));
    menu->Items.Add(std::make_unique<TQivMenuEntry>(TQivMenuEntry{.JixInfo = {.JixCommand = coExit}}));
    Project.Menus.Add(std::move(menu));
    Project.Menus.ShowMainMenu = true;
    Start();

    const auto* bar = Window->findChild<QMenuBar*>();
    EXPECT_EQ(Window->height(), 300 + bar->height());
    EXPECT_EQ(Window->Canvas().height(), 300);
    const QList<QAction*> items = bar->actions().first()->menu()->actions();
    const TQivMenuEntry& popupEntry = *Window->Menu().Project.Menus.GetItem(0)->Items.GetItem(0);
    EXPECT_TRUE(items[0]->isEnabled() && popupEntry.Enabled && !items[1]->isEnabled());
    EXPECT_THAT(QStringList({items[0]->text(), popupEntry.DisplayCaption}), ElementsAre("a.txt", "a.txt"));
    Focus(1);
    EXPECT_FALSE(items[0]->isEnabled() || popupEntry.Enabled);
    EXPECT_EQ(items[0]->text(), "Nichts");

    items[2]->trigger();
    EXPECT_TRUE(Ended);
}

TEST_F(MenuWindow, EscapeClosesAfterTheConfirmation) {
    Options.cbEscExit = Options.cbExitMsg = true;
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*Window));
    const TScriptedMessages messages({mrNo, mrYes});
    QTest::keyClick(&*Window, Qt::Key_Escape);
    EXPECT_FALSE(Ended);
    QTest::keyClick(&*Window, Qt::Key_Escape);
    EXPECT_TRUE(Ended);
    EXPECT_TRUE(Window->isVisible() && Window->isMinimized()) << "while the player ends";
    Window->close();
    EXPECT_THAT(messages.Texts(), ElementsAre("Programm beenden?", "Programm beenden?")) << "it asks no more";
}

TEST_F(MenuWindow, ShowsHintsOnlyWhenTheProjectWantsThem) {
    Objects = "object JixO_Text: TJixLabel Caption = 'x' Hint = 'a<BR>b\\nc' end";
    for (const bool wanted : {false, true}) {
        Options.cbShowShortToolTips = wanted;
        Start();
        QHelpEvent request(QEvent::ToolTip, {}, {});
        QApplication::sendEvent(&Object("Text"), &request);
        EXPECT_EQ(QToolTip::text(), wanted ? "a\nb\nc" : "");
    }
    QToolTip::hideText();
}
