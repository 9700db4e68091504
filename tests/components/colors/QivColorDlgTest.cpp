#include "components/colors/QivColorDlg.h"

#include "components/colors/ColorPages.h"
#include "components/colors/ColorPal.h"
#include "components/colors/QivColorForm.h"
#include "support/Pictures.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"
#include "toolkit/Exception.h"

#include <QClipboard>
#include <QSpinBox>
#include <QTest>

namespace {

class ColorForm : public testing::Test {
protected:
    ColorForm() {
        Form.SetUserColor(clRed);
        Form.show();
    }

    template <typename T = QWidget>
    T& Control(const QString& name) {
        return *Form.findChild<T*>(name);
    }

    void Click(const QString& name, QPoint point = {}) { QTest::mouseClick(&Control(name), Qt::LeftButton, {}, point); }

    void TypeOver(const QString& name, const QString& text) {
        QMetaObject::invokeMethod(&Control(name), "selectAll");
        QTest::keyClicks(&Control(name), text);
    }

    QString Texts(const QStringList& names) {
        QStringList texts;
        for (const QString& name : names)
            texts += Control(name).property("text").toString();
        return texts.join(u' ');
    }

    TQivColorForm Form;
};

class ColorDlg : public testing::Test {
protected:
    ColorDlg() { Dialog.IniName = Dir / "Settings.ini"; }

    bool Execute(const std::function<void(TQivColorForm&)>& operate) {
        OnNextDialog([&](QDialog& form) { operate(dynamic_cast<TQivColorForm&>(form)); });
        return Dialog.Execute();
    }

    TTempDir Dir;
    TQivColorDlg Dialog;
};

} // namespace

TEST_F(ColorForm, ShowsTheColourInEveryNotation) {
    const std::pair<TColor, QString> cases[] = {
        {clRed, "255 0 0 0 100 50 0 255 255 0 FF0000 0000FF 255"},
        {clBlack, "0 0 0 0 0 0 0 0 0 255 000000 000000 0"},
        {clBtnFace, "240 240 240 0 0 94 0 0 0 15 F0F0F0 F0F0F0 15790320"},
    };
    for (const auto& [color, texts] : cases) {
        Form.SetUserColor(color);
        EXPECT_EQ(Texts({"eRot", "eGrün", "eBlau", "eH", "eS", "eL", "eC", "eM", "eY", "eK", "eColorRGB", "eColorBGR",
                         "eColorDec"}),
                  texts);
        EXPECT_EQ(Form.UserColor(), ColorToRGB(color));
    }
}

TEST_F(ColorForm, TakesWhatIsTypedAndLeavesThatFieldAlone) {
    const std::tuple<QString, QString, QString, TColor> cases[] = {
        {"eColorRGB", "0xfF", "0FF", RgbColor(0x0F, 0xF0, 0)},
        {"eColorBGR", "ff", "FF", clBlue},
        {"eColorDec", "65a280", "65280", clLime},
        {"eBlau", "255", "255", clFuchsia},
        {"eH", "50", "50", clAqua},
        {"eC", "255", "255", clBlack},
    };
    for (const auto& [field, keys, text, color] : cases) {
        SCOPED_TRACE(field.toStdString());
        Form.SetUserColor(clRed);
        TypeOver(field, keys);
        EXPECT_EQ(Form.UserColor(), color);
        EXPECT_EQ(Texts({field}), text);
    }
}

TEST_F(ColorForm, RefusesTextsThatAreNoColour) {
    const TScriptedMessages messages;
    for (const auto& [field, text] : {std::pair("eColorRGB", "#12"), {"eColorBGR", "x"}, {"eColorDec", "16777216"}}) {
        Control<QLineEdit>(field).selectAll();
        Control<QLineEdit>(field).insert(text);
    }
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("RRGGBB"), HasText("BBGGRR"), HasText("16777215")));
    EXPECT_EQ(Form.UserColor(), clRed);
}

TEST_F(ColorForm, CopiesThePaddedText) {
    TypeOver("eColorRGB", "F");
    Control<QCheckBox>("cbRGBwithNumSign").setChecked(true);
    for (const auto& [button, text] : {std::pair("RGB", "#F00000"), {"BGR", "0000F0"}, {"Dec", "240"}}) {
        Click(QString("btnCopy") + button);
        EXPECT_EQ(QApplication::clipboard()->text(), text);
    }
}

TEST_F(ColorForm, ASliderKeepsItsColoursWhileItIsUsed) {
    Click("iBrightness", {5, 900});
    EXPECT_LE(RedOf(Form.UserColor()), 1);
    Click("iBrightness", {5, 128});
    EXPECT_EQ(Form.UserColor(), clRed);
    Click("iSaturation", {5, 255});
    EXPECT_NEAR(GreenOf(Form.UserColor()), 128, 1);
    Click("pColorOld");
    EXPECT_EQ(Form.UserColor(), clRed);
}

TEST_F(ColorForm, ThePalettesThatKeepTheirSelectionGiveItAgain) {
    for (const auto& [palette, color] : {std::pair("ColorPalWeb216", RgbColor(0, 0, 0x33)), {"ColorPalUser", clWhite}}) {
        Form.SetUserColor(clRed);
        Click(palette, {5, 5});
        EXPECT_EQ(Form.UserColor(), color);
    }
    EXPECT_EQ(Control<TColorPal>("ColorPal16").ActiveColor(), clWhite);
    EXPECT_EQ(Control<TColorPal>("ColorPalCreme").ActiveColor(), clNone);
}

TEST_F(ColorForm, PicksFromTheLastPictureThatLoaded) {
    Click("iUserImage", {1, 1});
    EXPECT_EQ(Form.UserColor(), clRed);

    const TTempDir dir;
    FilledImage({4, 4}, Qt::blue).save(dir / "blue.png");
    const TScriptedFiles files({dir / "blue.png", dir.Write("broken.png", "x")});
    const TScriptedMessages messages;
    Click("btnLoadImage");
    Click("btnLoadImage");
    EXPECT_THAT(messages.Shown, SizeIs(1));
    EXPECT_TRUE(Control("iUserImage").isVisible());
    Click("iUserImage", {50, -3});
    EXPECT_EQ(Form.UserColor(), clBlue);
}

TEST_F(ColorDlg, OnlyOkKeepsTheColourThePageAndTheUserPalette) {
    Dialog.DefaultColor = clLime;
    for (const bool ok : {false, true}) {
        Dialog.Color = clRed;
        EXPECT_EQ(ok, Execute([&](TQivColorForm& form) {
                      QTest::mouseClick(form.findChild<QWidget*>("pDefColor"), Qt::LeftButton);
                      form.findChild<QComboBox*>("cbPalName")->setCurrentIndex(TColorPages::UserPalPage);
                      form.findChild<QPushButton*>("btnAssign")->click();
                      ok ? form.accept() : form.reject();
                  }));
        EXPECT_EQ(Dialog.Color, ok ? clLime : clRed);
        EXPECT_EQ(Dir.Files().size(), ok ? 1 : 0);
    }

    Dialog.Color = clBlue;
    Dialog.DefaultColor = clNone;
    Execute([](TQivColorForm& form) {
        EXPECT_EQ(form.UserColor(), clBlue);
        EXPECT_FALSE(form.findChild<QWidget*>("pDefColor")->isVisible());
        EXPECT_TRUE(form.findChild<QWidget*>("ColorPalUser")->isVisible());
        EXPECT_EQ(form.findChild<TColorPal*>("ColorPalUser")->ActiveColor(), clLime);
        form.reject();
    });
}

TEST_F(ColorDlg, StaysOpenWhileTheEyedropperHidesIt) {
    QStringList events;
    QObject::connect(&Dialog, &TQivColorDlg::OnBeforePickColor, [&] { events += "before"; });
    QObject::connect(&Dialog, &TQivColorDlg::OnAfterPickColor, [&] { events += "after"; });
    Dialog.Color = clRed;
    EXPECT_TRUE(Execute([&](TQivColorForm& form) {
        OnNextDialog([&](QDialog& eyedropper) {
            EXPECT_FALSE(form.isVisible());
            QTest::keyClick(&eyedropper, Qt::Key_Escape);
        });
        form.findChild<QPushButton*>("btnPick")->click();
        EXPECT_TRUE(form.isVisible());
        QTimer::singleShot(0, &form, &QDialog::accept);
    }));
    EXPECT_THAT(events, ElementsAre("before", "after"));
    EXPECT_EQ(Dialog.Color, clRed);
}

TEST_F(ColorDlg, HasOneWindowWhichHandsBackItsColourHoweverItCloses) {
    EXPECT_THROW(TQivColorDlg().Execute(), EInvalidOperation);
    ASSERT_TRUE(Dialog.Execute(false));
    EXPECT_FALSE(TQivColorDlg().Execute());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (QPointer form = qobject_cast<TQivColorForm*>(window)) {
            form->SetUserColor(clBlue);
            form->close();
            EXPECT_TRUE(Eventually([&] { return !form; }));
            break;
        }
    }
    EXPECT_EQ(Dialog.Color, clBlue);
}
