#include "foundation/identity/RegMasterDlg.h"

#include "foundation/settings/RegistryIniFile.h"
#include "support/FakePrograms.h"
#include "support/Test.h"
#include "support/TestWebServer.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>

namespace {

class Identity : public testing::Test {
protected:
    Identity() {
        Product.ProductPrefix = Product.VendorID = "Vantrelo";
        Product.ProductName = "Lumid Reader";
        Product.Version = "2.1";
        Product.ProgID = "SPL";
        Product.Firma = "Beispiel GmbH";
        Product.Loaded();
    }

    void InAboutBox(const std::function<void(QDialog&)>& look) {
        OnNextDialog([&](QDialog& box) {
            look(box);
            box.accept();
        });
        Product.ShowAboutDlg();
    }

    QString AboutText(const QString& label) {
        QString text;
        InAboutBox([&](QDialog& box) { text = box.findChild<QLabel*>(label)->text(); });
        return text;
    }

    TRegMasterDlg Product;
};

} // namespace

TEST_F(Identity, NamesWindowsAndSettingsStores) {
    EXPECT_EQ(Product.AppAndFileName("C:\\Projekte\\Demo.jix"), "Demo - Vantrelo Lumid Reader 2.1");
    EXPECT_EQ(Product.AppAndFileName(""), "Vantrelo Lumid Reader 2.1");

    Product.CreateRegistryMain("")->WriteString("S", "Key", "main");
    Product.CreateRegistryProgID("Sub")->WriteString("S", "Key", "program");
    Product.CreateRegistryCommon("UpdateCheck")->WriteString("S", "Key", "common");
    const auto stored = [](const QString& key) { return CreateRegistryIni(key, false)->ReadString("S", "Key"); };
    EXPECT_EQ(stored(R"(Software\Vantrelo\Lumid Reader)"), "main");
    EXPECT_EQ(stored(R"(Software\Vantrelo\SPL\Sub)"), "program");
    EXPECT_EQ(stored(R"(Software\Vantrelo\Common\SPL\UpdateCheck)"), "common");
}

TEST_F(Identity, ExtendsTheCopyrightToThisYear) {
    const QString now = QString::number(QDate::currentDate().year());
    const std::pair<QString, QString> cases[] = {{"2003", "2003-" + now}, {"2003-2010", "2003-" + now}, {now, now}};
    Product.CopyrightYearAuto = true;
    Product.CopyrightBy = "Erika";
    for (const auto& [given, shown] : cases) {
        Product.CopyrightYear = given;
        Product.Loaded();
        EXPECT_EQ(AboutText("lCopyright"), "Copyright © " + shown + " Erika");
    }
}

TEST_F(Identity, FetchesTheContactDataUntilThatHasWorkedOnce) {
    TTestWebServer server;
    Product.ContacDataURL = server.Url("/contact.ini");
    EXPECT_EQ(AboutText("lAnschrift"), "Unsere Anschrift finden Sie auf unserer Internetseite:");

    server.Serve("/contact.ini", "[Contact]\nStreet=Straße 1\nCountry=<b>DE\nPhone=12\nFax=34\n");
    EXPECT_EQ(AboutText("lAnschrift"), "Straße 1\n\n<b>DE");
    EXPECT_THAT(AboutText("lTelFax"), HasText(": 12\nFax: 34"));
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(Identity, TheAboutBoxLinksTheMailAddressAndCopiesTheProgramsFacts) {
    const TFakePrograms desktop;
    const TScriptedMessages messages({mrYes});
    Product.EMail = "info@example.org";
    Product.Homepage.clear();
    Product.ProductPrefix = "Ein sehr langer Herstellername";
    InAboutBox([](QDialog& box) {
        EXPECT_LE(box.findChild<QLabel*>("lProduktName")->sizeHint().width(), 251);
        EXPECT_FALSE(box.findChild<QLabel*>("lHomepage")->isVisible());
        emit box.findChild<QLabel*>("lEMail")->linkActivated({});
        box.findChild<QAbstractButton*>("btnSysInfo")->click();
    });

    EXPECT_THAT(QApplication::clipboard()->text(), HasText(" Lumid Reader\r\nVer=2.1\r\nDir=/"));
    EXPECT_THAT(QApplication::clipboard()->text(), HasText("\r\nWin=wvWindowsNewer\r\n"));
    ASSERT_TRUE(Eventually([&] { return !desktop.Calls("xdg-open").isEmpty(); }));
    EXPECT_THAT(desktop.Calls("xdg-open")[0], ElementsAre("mailto:info@example.org?subject=Lumid%20Reader"));
}

TEST_F(Identity, TheFeedbackDialogLeadsToTheRatingPageAndTheAboutBox) {
    const TFakePrograms desktop;
    Product.FeedbackURL = "https://example.org/a%20d?prog=%s";
    QString secondTitle;
    OnNextDialog([&](QDialog& dialog) {
        dialog.findChild<QPushButton*>("btnFeedback")->click();
        OnNextDialog([&](QDialog& box) {
            secondTitle = box.windowTitle();
            box.accept();
        });
        dialog.findChild<QPushButton*>("btnContact")->click();
        dialog.reject();
    });
    Product.ShowWishDlg();

    EXPECT_EQ(secondTitle, "Info über...");
    ASSERT_TRUE(Eventually([&] { return !desktop.Calls("xdg-open").isEmpty(); }));
    EXPECT_THAT(desktop.Calls("xdg-open")[0], ElementsAre("https://example.org/a%20d?prog=spl"));
}
