#include "toolkit/richtext/RichView.h"

#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/richtext/RichPicture.h"

#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

TEST(RichView, ReportsClickedLinksAndJumpsToPlaces) {
    TRichView view;
    ASSERT_TRUE(view.Document().AppendRtf(R"({\rtf1{\field{\*\fldinst HYPERLINK \\l "end"}{\fldrslt down}})" +
                                          QByteArray("\\par").repeated(99) + R"({\*\bkmkstart end}bottom})"));
    view.show();
    view.ScrollToTop();
    const QSignalSpy jumps(&view, &TRichView::OnJump);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {150, 100});
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {15, 14});
    ASSERT_EQ(jumps.size(), 1);
    EXPECT_EQ(jumps[0][0].toString(), "#end");

    EXPECT_FALSE(view.JumpToPlace("nowhere"));
    EXPECT_TRUE(view.JumpToPlace("end"));
    EXPECT_GT(view.verticalScrollBar()->value(), 500);
}

TEST(RichView, CopiesOnlyWhenAllowed) {
    TRichView view;
    view.Document().AppendPlainText("Ωμέγα");
    QGuiApplication::clipboard()->setText("before");
    view.CopyAllowed = false;
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

    view.CopyAllowed = true;
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ωμέγα");
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(RvfMimeType), view.Document().ToRvf().toLatin1());
}

TEST(RichView, AnimatesPicturesOverItsBackground) {
    TRichView view;
    view.SetBackground(FilledImage({2, 2}, Qt::green), bsTiled);
    QTextImageFormat picture = *PictureFormat(RedThenBlueGif());
    picture.setWidth(40);
    view.textCursor().insertImage(picture);
    view.show();
    const auto colorAt = [&](int x, int y) { return view.viewport()->grab().toImage().pixelColor(x, y); };
    EXPECT_EQ(colorAt(100, 100), QColor(Qt::green));
    EXPECT_TRUE(Eventually([&] { return colorAt(20, 20).blue() > 200; }));
}
