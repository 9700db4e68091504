#include "menu/objects/MenuClasses.h"

#include "menu/media/JixMediaPlayer.h"
#include "menu/media/VideoWindow.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixImage.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPageControl.h"
#include "menu/objects/JixPanel.h"
#include "menu/objects/JixScrollBox.h"
#include "platform/MediaEngine.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/components/ComponentStream.h"
#include "toolkit/components/Properties.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

/// Every class, with the properties that the inspector offers set to something other than their defaults.
const QString Design = R"(
object pEdMain: TPanel
  Width = 560
  Height = 330
  BevelOuter = bvNone
  object fillEdMain: TQivImage
    Align = alClient
  end
  object Text: TJixLabel
    Left = 10
    Top = 10
    AutoSize = False
    WordWrap = True
    Width = 120
    Height = 40
    Caption = 'Salt & pepper, on two lines'
    JixCaptionField = 'Titel'
    JixInfo.JixCommand = coUrl
  end
  object Button: TJixButton
    Left = 150
    Top = 10
    Caption = 'Start'
    BorderHover = True
    JixGlyphField = 'Bild'
  end
  object Image: TJixImage
    Left = 240
    Top = 10
    Width = 40
    Height = 40
    Style = isGradient
    JixImageField = 'Bild'
  end
  object Panel: TJixPanel
    Left = 300
    Top = 10
    Caption = 'Panel'
    Alignment = taRightJustify
    BevelInner = bvLowered
    BevelWidth = 3
    BorderStyle = bsSingle
  end
  object Memo: TJixMemo
    Left = 10
    Top = 60
    Width = 170
    Height = 120
    BorderStyle = bsNone
    BackgroundStyle = bsTiled
    HScrollVisible = False
    LeftMargin = 20
    TextIsPlain = True
    CopyAllowed = False
    LineSpacing = 130
    Alignment = rvaCenter
    Lines.Strings = ('old')
  end
  object List: TJixScrollBox
    Left = 190
    Top = 60
    Width = 170
    Height = 120
    Color = clCream
    HorzScrollBar.Color = clYellow
    VertScrollBar.Color = clRed
    VertScrollBar.Style = ssFlat
    ButtonRepeat = True
    ButtonSpace = 4
    object Far: TJixButton
      Left = 120
      Top = 300
    end
    object Near: TJixButton
      Left = 4
      Top = 4
      Caption = 'Near'
    end
  end
  object Input: TJixComboBox
    Left = 370
    Top = 60
    Text = 'Search'
    ColorArrow = clRed
    ColorArrowBackground = clLime
    ColorBorder = clBlue
    ButtonWidth = 30
    CtrlJix = Tree
  end
  object Tree: TJixTree
    Left = 370
    Top = 90
    Width = 170
    Height = 90
    SelCats = False
  end
  object Pages: TJixPageControl
    Left = 10
    Top = 190
    Width = 250
    Height = 130
    object Page: TQivTabSheet
      Title = 'Seite 1'
    end
  end
  object Web: TJixWebBrowserStub
    Left = 270
    Top = 190
    Width = 270
    Height = 130
    Caption = 'Webbrowser'
    ScrollBars = True
    ContextMenu = cmCopy
    NewWindow = nwBlock
    URL = 'index.html'
  end
end)";

class MenuObjects : public testing::Test {
protected:
    MenuObjects() {
        RegisterMenuClasses();
        Page = ReadComponentsFromStream(ComponentTextToStream(Design), &Window, &Window).first();
    }

    template <typename T = TControl>
    T& Find(const QString& name) {
        return *FindComponent<T>(&Window, name);
    }

    void Show() {
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    void StartDesigning() {
        for (TControl* control : ComponentsOf(&Window))
            if (TJixObject* object = JixObjectOf(control))
                object->SetDesigning(true);
    }

    QColor PixelOf(const QString& name, int x, int y) { return Find(name).grab().toImage().pixelColor(x, y); }

    QWidget Window;
    TControl* Page;
};

} // namespace

TEST_F(MenuObjects, SurviveTheStreamWithKindAndAction) {
    Find<TJixMemo>("Memo").SetTextPlain("Grüße");
    Find<TJixMemo>("Memo").SetBackgroundBitmap(FilledImage({2, 2}, Qt::green));
    QSet<int> kinds;
    for (TControl* control : ComponentsOf(&Window)) {
        if (TJixObject* object = JixObjectOf(control)) {
            kinds += object->Kind();
            SetProperty(*control, "JixInfo.JixParam1", control->Name());
        }
    }
    EXPECT_EQ(kinds.size(), 10);

    const QByteArray stream = WriteComponentsToStream(&Window, {Page});
    QWidget copy;
    const QList<TControl*> read = ReadComponentsFromStream(stream, &copy, &copy);
    EXPECT_EQ(ComponentStreamToText(WriteComponentsToStream(&copy, read)), ComponentStreamToText(stream));
    EXPECT_EQ(FindComponent<TJixMemo>(&copy, "Memo")->Document().PlainText(), "Grüße");
    EXPECT_EQ(JixObjectOf(FindComponent(&copy, "Tree"))->JixInfo().JixParam1, "Tree");
    EXPECT_EQ(FindComponent<TJixComboBox>(&copy, "Input")->CtrlJix(), FindComponent(&copy, "Tree"));

    const QString written = ComponentStreamToText(stream);
    for (const QString& line : Design.split(u'\n'))
        EXPECT_TRUE(!line.contains(" = ") || line.contains("Strings") || written.contains(line.trimmed())) << line;
}

TEST_F(MenuObjects, DrawTheirInheritedProperties) {
    Find<TJixMemo>("Memo").SetBackgroundBitmap(FilledImage({2, 2}, Qt::green));
    Show();
    ASSERT_TRUE(Eventually([&] { return Find<TJixScrollBox>("List").ScrollArea().verticalScrollBar()->isVisible(); }));
    const std::tuple<const char*, QPoint, TColor> pixels[] = {
        {"Panel", {1, 20}, cl3DDkShadow}, {"Panel", {4, 20}, clBtnHighlight}, {"Panel", {7, 20}, clBtnShadow},
        {"Panel", {8, 20}, clBtnFace},    {"Memo", {90, 90}, clLime},         {"List", {90, 70}, clCream},
        {"List", {160, 80}, clRed},       {"List", {135, 110}, clYellow},     {"Input", {0, 10}, clBlue},
        {"Input", {116, 10}, clLime},     {"Input", {128, 10}, clRed},        {"Input", {105, 10}, clWindow}};
    for (const auto& [name, point, color] : pixels)
        EXPECT_EQ(PixelOf(name, point.x(), point.y()), ToQColor(color)) << name << ' ' << point.x();
}

TEST_F(MenuObjects, OnlyReportThePressWhileDesigning) {
    StartDesigning();
    Show();
    for (const char* name : {"Memo", "List", "Input", "Tree", "Web"}) {
        SCOPED_TRACE(name);
        TControl& control = Find(name);
        const QSignalSpy presses(&control, &TControl::OnMouseDown);
        QTest::mouseClick(Window.windowHandle(), Qt::LeftButton, {}, control.pos() + QPoint(100, 12));
        EXPECT_EQ(presses.size(), 1);
        EXPECT_FALSE(control.isAncestorOf(Window.focusWidget()));
    }

    auto& button = Find<TJixButton>("Button");
    const QSignalSpy designPresses(&button, &TJixButton::OnDesignMouseDown), presses(&button, &TControl::OnMouseDown);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(designPresses.size(), 1);
    EXPECT_EQ(presses.size(), 0);
    EXPECT_EQ(button.DrawState(), dsDefault);
    QTest::mouseRelease(&button, Qt::LeftButton);
}

TEST(DesignedObjects, LeaveTheirAcceleratorsToTheEditor) {
    QWidget window;
    TJixButton button(&window);
    button.SetCaption("&Datei");
    TJixPageControl pages(&window);
    pages.PageAdd("&Hilfe");
    pages.PageAdd("Mehr");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QSignalSpy clicks(&button, &TControl::OnClick);

    for (const bool designing : {true, false}) {
        button.SetDesigning(designing);
        pages.SetDesigning(designing);
        QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
        EXPECT_EQ(clicks.size(), designing ? 0 : 1);
        EXPECT_EQ(pages.ActiveTab(), designing ? 1 : 0);
    }
}

TEST(DesignedObjects, ForgetTheMouseAndTheFocusWhenDesigningBegins) {
    QWidget window;
    TJixButton button(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.Look(), lookDown);
    button.SetDesigning(true);
    EXPECT_EQ(button.DrawState(), dsDefault);
    EXPECT_EQ(button.Look(), lookUp);
    QTest::mouseRelease(&button, Qt::LeftButton);

    TJixLabel label(&window);
    label.SetHover(true);
    label.SetFontHover(TFont("Tahoma", 9, clRed));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), label.mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(&label, &enter);
    EXPECT_EQ(label.Font().Color, clRed);
    label.SetDesigning(true);
    EXPECT_EQ(label.Font(), label.FontNormal());
}

TEST_F(MenuObjects, AreFramedWhileDesigningWhereTheyHaveNoBorder) {
    Find<TJixScrollBox>("List").SetBorderStyle(bsNone);
    Show();
    for (const char* name : {"Memo", "List", "Web", "Button", "Panel"}) {
        const QImage before = Find(name).grab().toImage();
        JixObjectOf(&Find(name))->SetDesigning(true);
        EXPECT_EQ(Find(name).grab().toImage() == before, name == QString("Panel")) << name;
    }
}

TEST_F(MenuObjects, ListScrollsAsFarAsItsControlsReach) {
    Show();
    const QScrollBar& bar = *Find<TJixScrollBox>("List").ScrollArea().verticalScrollBar();
    EXPECT_TRUE(Eventually([&] { return bar.maximum() + bar.pageStep() == 325; }));
    Find("Far").SetTop(500);
    EXPECT_TRUE(Eventually([&] { return bar.maximum() + bar.pageStep() == 525; }));
    delete &Find("Far");
    EXPECT_TRUE(Eventually([&] { return !bar.isVisible(); }));
}

TEST_F(MenuObjects, InputReportsKeysAndForgetsADeletedTarget) {
    auto& input = Find<TJixComboBox>("Input");
    input.SetItems({"Search!"});
    const QSignalSpy changes(&input, &TJixComboBox::OnChange), keys(&input, &TJixComboBox::OnKeyUp),
        choices(&input, &TControl::OnClick);
    QTest::keyClicks(&input.Combo(), "!");
    QTest::keyClick(&input.Combo(), Qt::Key_Return);
    QTest::mouseClick(input.Combo().lineEdit(), Qt::LeftButton);
    EXPECT_EQ(input.Text(), "Search!");
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(keys.last()[0].toInt(), Qt::Key_Return);
    EXPECT_EQ(choices.size(), 0);

    delete &Find("Tree");
    EXPECT_EQ(input.CtrlJix(), nullptr);
}

TEST_F(MenuObjects, PanelKeepsItsFirstPlayerAndTakesItsClicks) {
    auto& panel = Find<TJixPanel>("Panel");
    TJixMediaPlayer* player = panel.CreateMediaPlayer(true, "Film");
    EXPECT_EQ(panel.CreateMediaPlayer(false, "Other"), player);
    EXPECT_EQ(player->FileField, "Film");
    const QSignalSpy clicks(&panel, &TControl::OnClick);
    emit player->OnClick();
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(MenuObjects, ClickOnceOnADoubleClick) {
    TMediaEngine engine;
    auto& video = *new TVideoWindow(engine, &Window);
    video.setGeometry(400, 200, 60, 40);
    Show();
    for (const char* name : {"Text", "Button", "Image", "Panel"}) {
        SCOPED_TRACE(name);
        TControl& control = Find(name);
        const QSignalSpy clicks(&control, &TControl::OnClick);
        QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, control.geometry().center());
        EXPECT_EQ(clicks.size(), 1);
    }

    const QSignalSpy videoClicks(&video, &TVideoWindow::OnClick);
    QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, video.mapTo(&Window, video.rect().center()));
    EXPECT_EQ(videoClicks.size(), 1);
}

// Only the preset "sanitize" sees what these once did.
TEST(StreamedObjects, SurviveExtremeNumbers) {
    RegisterMenuClasses();
    for (const QString object : {"TJixButton ModalResult = 2147483647", "TJixPageControl BorderWidth = 2147483647",
                                 "TJixPageControl BorderWidth = -2147483648",
                                 "TJixPageControl TabSpacing = 2147483647 object B: TQivTabSheet end"}) {
        SCOPED_TRACE(object);
        const auto control = TextToComponent(QString("object A: %1 end").arg(object), {.OnError = IgnoreReadError});
        EXPECT_FALSE(control->grab().isNull());
        EXPECT_THAT(ComponentToText(*control), testing::Not(HasText("ModalResult = 2147483647")));
    }
}

TEST(JixMemo, FlattensItsStoredTextOnlyWhileDesigning) {
    TRichDocument formatted;
    formatted.AppendRtf("{\\rtf1\\fs60 big}");
    const auto sizeIn = [](const TRichDocument& document) { return document.find("big").charFormat().fontPointSize(); };
    for (const bool designing : {false, true}) {
        TJixMemo memo;
        memo.SetDesigning(designing);
        memo.SetTextRVF(formatted.ToRvf());
        EXPECT_EQ(sizeIn(memo.Document()), 30);
        memo.SetTextIsPlain(true);
        EXPECT_EQ(sizeIn(memo.Document()), 9);
        EXPECT_EQ(memo.TextRVF(), designing ? memo.Document().ToRvf() : formatted.ToRvf());
    }
}

TEST(JixMemo, ItsFontDoesNotReachAFormattedText) {
    TJixMemo memo;
    memo.SetTextPlain("text");
    const QString before = memo.Document().ToRvf();
    memo.SetFont(TFont("Courier New", 20, clRed, fsBold));
    EXPECT_EQ(memo.Document().ToRvf(), before);
    EXPECT_EQ(memo.View().palette().color(QPalette::Text), QColor(Qt::black));
}

TEST(JixMemo, KeepsATextThatItCannotRead) {
    TJixMemo memo;
    memo.SetDesigning(true);
    memo.SetTextRVF("-8 1 3 foreign");
    memo.SetTextIsPlain(true);
    EXPECT_THROW(memo.LoadFile("missing.rtf"), EInOutError);
    EXPECT_EQ(memo.TextRVF(), "-8 1 3 foreign");
}

TEST(JixImage, FitsOnlyToAPicture) {
    TJixImage image;
    image.SetStyle(isPicture);
    image.SetBounds(0, 0, 30, 30);
    EXPECT_FALSE(image.Fit());
    image.SetPictureOriginal(TPicture(FilledImage({7, 9}, Qt::red)));
    EXPECT_TRUE(image.Fit());
    EXPECT_EQ(image.size(), QSize(7, 9));
    EXPECT_FALSE(image.AutoSize());
}

TEST(JixLabel, StartsAsPlainBlackTextWhateverItsParent) {
    TJixPanel panel;
    panel.SetFont(TFont("Courier New", 20));
    const TJixLabel label(&panel);
    EXPECT_EQ(label.Parent(), &panel);
    EXPECT_EQ(label.Font().Name, "Tahoma");
    EXPECT_EQ(label.Font().Color, clBlack);
    EXPECT_EQ(label.Font().Style, TFontStyles());
    EXPECT_FALSE(label.Transparent());
}
