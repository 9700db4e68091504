#include "menu/controls/QivLabel.h"
#include "menu/controls/CaptionLayout.h"
#include "menu/controls/MultiLineButton.h"
#include "menu/controls/QivBevel.h"
#include "support/FakePrograms.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/components/WinControl.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

void Enter(QWidget& widget) {
    QEnterEvent event({}, {}, {});
    QApplication::sendEvent(&widget, &event);
}

void Leave(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(CaptionLayout, WrapsWordsAndCutsWhatCannotWrap) {
    const auto sizeOf = [](const QString& text, int width = 1000) {
        return TCaptionLayout(text, {}, {.WordWrap = true, .EndEllipsis = true}, width).Size();
    };
    const QSize word = sizeOf("Wort");
    EXPECT_EQ(sizeOf("").height(), word.height());
    EXPECT_EQ(sizeOf("&Wort"), word);
    EXPECT_EQ(sizeOf("Wort Wort\r\nWort", word.width()), QSize(word.width(), 3 * word.height()));
    EXPECT_EQ(sizeOf("Donaudampfschiff", 50).height(), word.height());
    EXPECT_LE(sizeOf("Donaudampfschiff", 50).width(), 50);
}

TEST(CaptionLayout, EngravesADisabledCaptionWithoutItsOwnColour) {
    QImage image = FilledImage({80, 80}, Qt::blue);
    QPainter painter(&image);
    TCaptionLayout("H", TFont("Tahoma", 40, clRed, fsBold), {}, 80)
        .DrawCaption(painter, image.rect(), Qt::AlignLeft, false);
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    const QSet<QRgb> colors(pixels, pixels + 80 * 80);
    EXPECT_TRUE(colors.contains(ToQColor(clBtnShadow).rgb()));
    EXPECT_FALSE(colors.contains(ToQColor(clRed).rgb()));
}

TEST(QivLabel, TakesOnlyNameAndSizeFromItsParentAndHovers) {
    TWinControl parent;
    TQivLabel label("Link", &parent);
    QSignalSpy entries(&label, &TControl::OnMouseEnter);
    parent.SetFont(TFont("Courier", 20, clRed, fsBold));
    EXPECT_EQ(label.Font(), TFont("Courier", 20, clNavy, fsUnderline));
    Enter(label);
    EXPECT_EQ(label.Font(), TFont("Courier", 20, clBlue, fsUnderline));
    Leave(label);

    label.SetHover(false);
    label.SetParentFontFix(false);
    parent.SetFont({});
    Enter(label);
    EXPECT_EQ(label.Font(), TFont("Courier", 20, clNavy, fsUnderline));
    EXPECT_EQ(entries.count(), 2);
}

TEST(QivLabel, AutoSizeKeepsTheEdgeThatItIsAlignedTo) {
    TQivLabel label("kurz");
    label.SetLeft(200);
    label.SetAlignment(taRightJustify);
    const QRect before = label.geometry();
    label.SetCaption("um einiges länger\r\nund zweizeilig");
    EXPECT_GT(label.width(), before.width());
    EXPECT_EQ(label.height(), 2 * before.height());
    EXPECT_EQ(label.geometry().right(), before.right());

    label.SetAutoSize(false);
    label.SetCaption("kurz");
    EXPECT_EQ(label.height(), 2 * before.height());
}

TEST(QivLabel, CopyMenuCopiesTheCaption) {
    TQivLabel label("Seriennummer");
    label.SetCopyMenu(true);
    QAction* entry = label.PopupMenu()->actions().at(0);
    EXPECT_EQ(entry->text(), "Kopieren");
    label.SetCopyMenuCaption("Copy");
    EXPECT_EQ(entry->text(), "Copy");
    entry->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Seriennummer");

    QMenu foreign;
    label.SetPopupMenu(&foreign);
    label.SetCopyMenu(false);
    EXPECT_EQ(label.PopupMenu(), nullptr);
}

TEST(QivLabel, OpensItsCaptionWhenItHasNoCommand) {
    const TFakePrograms programs({"x-scheme-handler/https"});
    TQivLabel label("https://example.org/");
    label.SetCommandEnabled(true);
    QTest::mouseClick(&label, Qt::LeftButton);
    ASSERT_TRUE(Eventually([&] { return !programs.Calls("xdg-open").isEmpty(); }));
    EXPECT_THAT(programs.Calls("xdg-open").at(0), ElementsAre("https://example.org/"));
}

TEST(QivBevel, LineIsAShadeOfTheParentsColour) {
    TWinControl parent;
    parent.SetColor(clWhite);
    TQivBevel bevel{bsBottomLine, &parent};
    EXPECT_EQ(bevel.grab().toImage().pixelColor(49, 49), QColor(0xEB, 0xEB, 0xEB));
}

TEST(MultiLineButton, GrowsWithItsLinesAndIsClickedOnAllOfThem) {
    TMultiCheckBox box("Ein Text, der in einem schmalen Dialog mehrere Zeilen braucht");
    EXPECT_GT(box.heightForWidth(120), 2 * box.heightForWidth(1000));
    box.resize(120, box.heightForWidth(120));
    QTest::mouseClick(&box, Qt::LeftButton, {}, {40, box.height() - 5});
    EXPECT_TRUE(box.isChecked());
    box.SetMultiLine(false);
    EXPECT_FALSE(box.hasHeightForWidth());
}
