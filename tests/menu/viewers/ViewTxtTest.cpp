#include "menu/viewers/ViewTxtDlg.h"

#include "support/FakePrograms.h"
#include "support/Test.h"
#include "toolkit/richtext/RichView.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

TModalResult Operate(const TViewTxtDlg& viewer, std::function<void(QDialog&)> operate, const QString& language = {}) {
    OnNextDialog(std::move(operate));
    return viewer.Execute(language);
}

void PressEscape(QDialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

} // namespace

TEST(ViewTxt, OnlyAnExplicitAnswerAcceptsAText) {
    TViewTxtDlg viewer;
    EXPECT_EQ(Operate(viewer, PressEscape), mrOk);
    EXPECT_EQ(Operate(viewer, &QDialog::close), mrCancel);

    viewer.AcceptForm = true;
    EXPECT_EQ(Operate(viewer, PressEscape), mrCancel);
    EXPECT_EQ(Operate(viewer, [](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); }),
              mrCancel);
    EXPECT_EQ(Operate(viewer, [](QDialog& dialog) { dialog.findChild<QPushButton*>("btnOK")->click(); }), mrOk);
}

TEST(ViewTxt, SpeaksTheLanguageOfTheFile) {
    const TTempDir folder;
    const QString language = folder.Write("English.tra", "[All]\r\nbtnOK=Fine\r\n[ViewTxt]\r\nmenPrint=&Print...\r\n");
    const auto check = [](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QPushButton*>("btnOK")->text(), "Fine");
        EXPECT_EQ(dialog.findChild<QToolButton*>("btnPrint")->toolTip(), "Print...");
        EXPECT_FALSE(dialog.findChild<QWidget*>("pTitle"));
        dialog.close();
    };
    Operate({}, check, language);
}

TEST(ViewTxt, AppendsTheFileAndLinksTheAddressesOfPlainTexts) {
    const TTempDir folder;
    TRichDocument formatted;
    formatted.AppendPlainText("www.a.org");
    const auto expectShown = [](const TViewTxtDlg& viewer, const QString& text, bool linked) {
        Operate(viewer, [&](QDialog& dialog) {
            const TRichDocument& shown = dialog.findChild<TRichView*>()->Document();
            EXPECT_EQ(shown.PlainText(), text);
            EXPECT_EQ(shown.find("a.org").charFormat().isAnchor(), linked);
            dialog.close();
        });
    };

    TViewTxtDlg viewer;
    viewer.SetTextPlain("www.a.org");
    expectShown(viewer, "www.a.org", true);
    viewer.SetTextRVF(formatted.ToRvf());
    expectShown(viewer, "www.a.org", false);
    viewer.TextFile = folder.Write("more.txt", "more");
    expectShown(viewer, "www.a.org\r\nmore", true);
}

TEST(ViewTxt, AClickOpensALink) {
    const TFakePrograms programs({"x-scheme-handler/https"});
    TViewTxtDlg viewer;
    viewer.SetTextPlain("https://example.org/a");
    Operate(viewer, [](QDialog& dialog) {
        const TRichView& view = *dialog.findChild<TRichView*>();
        QTextCursor inLink(view.document());
        inLink.setPosition(5);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(inLink).center());
        dialog.close();
    });
    ASSERT_TRUE(Eventually([&] { return !programs.Calls("xdg-open").isEmpty(); }));
    EXPECT_THAT(programs.Calls("xdg-open").at(0), ElementsAre("https://example.org/a"));
}

TEST(ViewTxt, RemembersItsSizeOnlyWhenAsked) {
    const TTempDir folder;
    TViewTxtDlg viewer;
    viewer.IniName = folder / "Settings.ini";
    const auto sizeAtStart = [&] {
        QSize size;
        Operate(viewer, [&](QDialog& dialog) {
            size = dialog.size();
            dialog.resize(555, 444);
            dialog.close();
        });
        return size;
    };
    viewer.Width = 450;
    EXPECT_EQ(sizeAtStart().width(), 450);
    EXPECT_EQ(sizeAtStart(), QSize(555, 444));
    viewer.StoreSize = false;
    viewer.Width = 0;
    EXPECT_EQ(sizeAtStart(), QSize(500, 400));
}
