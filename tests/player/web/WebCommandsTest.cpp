#include "../actions/ActionFixture.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixLabel.h"
#include "platform/SpecialFolders.h"
#include "player/web/JixWebBrowser.h"
#include "player/web/WebFindDlg.h"
#include "support/ScriptedFiles.h"
#include "support/WebPages.h"
#include "toolkit/io/Files.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace {

class WebCommands : public ActionFixture {
protected:
    void SetUp() override {
        Write("a.htm", "<title>A &amp; B</title><p>ABC<p style='margin-top: 3000px'>xabcx");
        Write("b.htm", "<title>Zwei</title><a href='a.htm'>A</a>");
        Objects += R"(
            object JixO_Web: TJixWebBrowserStub Left = 100 Width = 300 Height = 200 URL = 'a.htm' ScrollBars = True
              ContextMenu = cmCopy CtrlTitleName = 'Titel' CtrlProgressName = 'Stand' end
            object JixO_Titel: TJixLabel ShowAccelChar = True end
            object JixO_Stand: TJixLabel Caption = '?' end
            object JixO_Adresse: TJixComboBox JixInfo.JixCommand = coWebNavigate JixInfo.JixParam1 = 'Web' end
            object JixO_Vor: TJixButton JixInfo.JixCommand = coWebForward JixInfo.JixParam1 = 'Web' end
            object JixO_Zurueck: TJixButton JixInfo.JixCommand = coWebBack JixInfo.JixParam1 = 'Web' end
            object JixO_Halt: TJixButton JixInfo.JixCommand = coWebStop JixInfo.JixParam1 = 'Web' end)";
        Start();
        ASSERT_TRUE(Arrives("a.htm"));
    }

    TJixWebBrowser& Browser() const { return Object<TJixWebBrowser>("Web"); }

    bool Arrives(const QString& page) const {
        return Eventually([&] { return !Browser().Busy() && Browser().LocationURL().endsWith(page); });
    }

    bool Holds(const QString& script) const {
        return Eventually([&] { return ValueInPage(*Browser().View(), script).toBool(); });
    }

    QList<bool> BackForwardStop() const {
        return {Object("Zurueck").Enabled(), Object("Vor").Enabled(), Object("Halt").Enabled()};
    }
};

} // namespace

TEST_F(WebCommands, TheLinkedObjectsFollowTheBrowser) {
    const auto& address = Object<TJixComboBox>("Adresse");
    EXPECT_EQ(Object<TJixLabel>("Titel").Caption(), "A && B");
    EXPECT_EQ(Object<TJixLabel>("Stand").Caption(), "");
    EXPECT_THAT(BackForwardStop(), ElementsAre(false, false, false));

    // The page takes the place of the one shown.
    Do(coWebNavigate, {"Web", "b.htm"});
    ASSERT_TRUE(Arrives("b.htm"));
    EXPECT_THAT(BackForwardStop(), ElementsAre(false, false, false));
    ClickInPage(*Browser().View(), "a");
    ASSERT_TRUE(Arrives("a.htm"));
    EXPECT_TRUE(Eventually([&] { return BackForwardStop() == QList{true, false, false}; }));
    Object("Zurueck").Click();
    ASSERT_TRUE(Arrives("b.htm"));
    EXPECT_TRUE(Eventually([&] { return BackForwardStop() == QList{false, true, false}; }));
    EXPECT_THAT(address.Items(), ElementsAre(HasText("b.htm"), HasText("a.htm")));

    const TWebServer server;
    Do(coWebNavigate, {"Web", server.Stalling()});
    EXPECT_TRUE(Eventually([&] { return Object("Halt").Enabled(); }));
    Object("Halt").Click();
    EXPECT_TRUE(Eventually([&] { return !Object("Halt").Enabled(); }));

    Do(coWebNavigate, {"Web", ""});
    ASSERT_TRUE(Arrives("about:blank"));
    EXPECT_EQ(address.Text(), "");
}

TEST_F(WebCommands, ScrollMarkAndRefresh) {
    Do(coWebToBottom, {"Web"});
    EXPECT_TRUE(Holds("scrollY > 0"));
    Do(coWebToTop, {"Web"});
    EXPECT_TRUE(Holds("scrollY == 0"));

    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Textmarker");
        dynamic_cast<QInputDialog&>(dialog).setTextValue("abc");
        dialog.accept();
    });
    Do(coWebHighlightText, {"Web"});
    EXPECT_TRUE(Holds("document.querySelectorAll('span').length == 2"));

    Write("a.htm", "<title>Neu</title>");
    Do(coWebRefresh, {"Web"});
    EXPECT_TRUE(Eventually([&] { return Object<TJixLabel>("Titel").Caption() == "Neu"; }));
}

TEST_F(WebCommands, TheFindDialogGoesToAHitOrSaysThatThereIsNone) {
    Do(coWebFindDlg, {"Web"});
    Do(coWebFindDlg, {"Web"});
    ASSERT_THAT(Window->findChildren<TWebFindDlg*>(), SizeIs(1));
    const auto* dialog = Window->findChild<TWebFindDlg*>();
    auto* input = dialog->findChild<QLineEdit*>();
    EXPECT_THAT(dialog->findChildren<QPushButton*>(), Contains(testing::Truly([](auto* button) {
                    return button->isDefault() && button->text() == "&Weiter";
                })));
    QTest::keyClicks(input, "XABC");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_TRUE(Holds("scrollY > 0"));
    QTest::keyClicks(input, "?");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_TRUE(Eventually([&] { return dialog->findChild<QLabel*>("lNotFound")->isVisible(); }));
}

TEST_F(WebCommands, SaveDescribeAndLinkThePage) {
    const TScriptedFiles files({*this / "Kopie.htm"});
    Do(coWebSave, {"Web"});
    EXPECT_THAT(files.Offered, ElementsAre("A & B"));
    EXPECT_TRUE(Eventually([&] { return FileExists(*this / "Kopie.htm") && Read("Kopie.htm").contains("xabcx"); }));

    OnNextDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("WebPropFile")->text(), *this / "a.htm");
        dialog.reject();
    });
    Do(coWebPropertiesDlg, {"Web"});

    Do(coWebDesktopShortCut, {"Web"});
    EXPECT_THAT(ListDirectory(SpecialFolderPath(sfDesktopDirectory)), SizeIs(1));
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasText("wurde eine Verknüpfung")));
}

TEST_F(WebCommands, PreviewAndPrint) {
    OnNextDialog([](QDialog& preview) {
        EXPECT_TRUE(Eventually([&] { return preview.findChild<QPrintPreviewWidget*>()->pageCount() > 1; }));
        preview.reject();
    });
    Do(coWebPrintPreview, {"Web"});

    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    Do(coWebPrintDlg, {"Web"});
    EXPECT_THAT(Messages.Texts(), ElementsAre("Canceled by User"));

    Browser().Printer().setOutputFileName(*this / "Druck.pdf");
    OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    Do(coWebPrintDlg, {"Web"});
    EXPECT_TRUE(Read("Druck.pdf").startsWith("%PDF"));
    EXPECT_THAT(Messages.Texts(), SizeIs(1));
}

TEST_F(WebCommands, APrintedPageStaysWithinItsMargins) {
    Write("b.htm", "<div style='border-left: 60px solid red; border-right: 60px solid blue; height: 600px'>");
    Do(coWebNavigate, {"Web", "b.htm"});
    ASSERT_TRUE(Arrives("b.htm"));
    OnNextDialog([](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        const auto widthOf = [preview](QColor color) {
            const QImage page = preview->grab().toImage();
            int width = 0;
            for (int x = 0; x < page.width(); ++x)
                width += page.pixelColor(x, page.height() / 3) == color;
            return width;
        };
        EXPECT_TRUE(Eventually([&] { return widthOf(Qt::red) > 5; }));
        EXPECT_NEAR(widthOf(Qt::blue), widthOf(Qt::red), 3);
        dialog.reject();
    });
    Do(coWebPrintPreview, {"Web"});
}

TEST_F(WebCommands, TheCopyMenuOffersWhatThePageAllows) {
    ClickInPage(*Browser().View(), "p", Qt::RightButton);
    ASSERT_TRUE(Eventually([] { return QApplication::activePopupWidget() != nullptr; }));
    QList<QAction*> items = QApplication::activePopupWidget()->actions();
    items.removeIf([](const QAction* item) { return item->isSeparator() || !item->isEnabled(); });
    ASSERT_THAT(items, SizeIs(1));
    items.first()->trigger();
    EXPECT_TRUE(Holds("getSelection().toString().includes('xabcx')"));
}
