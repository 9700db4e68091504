#include "foundation/settings/WndStateSaver.h"

#include "support/Test.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class WndStateSaver : public testing::Test {
protected:
    TWndStateSaver& Attach(QWidget& window) const {
        auto* saver = new TWndStateSaver(&window);
        saver->IniName = Dir / "a.ini";
        window.resize(200, 100);
        return *saver;
    }

    QStringList Stored() const { return TQivIni(Dir / "a.ini").ReadSectionValues("WndStates"); }

    TTempDir Dir;
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
};

} // namespace

TEST_F(WndStateSaver, StartsCentredAtTheDefaultSize) {
    QDialog window;
    TWndStateSaver& saver = Attach(window);
    saver.DefWidth = 400;
    saver.DefHeight = Area.height() + 1;
    saver.LoadWndState(saver.IniName, sifUnicode);
    EXPECT_EQ(window.geometry(), QRect((Area.width() - 400) / 2, 0, 400, Area.height()));
}

TEST_F(WndStateSaver, BringsAStoredPlaceIntoTheWorkArea) {
    Dir.Write("a.ini", "[WndStates]\nViewerTop=-50\nViewerLeft=99999\nViewerWidth=300");
    QDialog window;
    window.setObjectName("Viewer");
    TWndStateSaver& saver = Attach(window);
    saver.SaveInstance = saver.SavePosition = true;
    // Here the frame is known once the window has been shown.
    window.show();
    window.hide();
    saver.LoadWndState(saver.IniName, sifUnicode);
    window.show();
    EXPECT_EQ(window.size(), QSize(300, 100));
    EXPECT_EQ(window.frameGeometry().topRight(), Area.topRight());
}

TEST_F(WndStateSaver, ASizeLargerThanTheScreenKeepsTheWholeFrameOnIt) {
    Dir.Write("a.ini", "[WndStates]\nQDialogWidth=99999\nQDialogHeight=99999");
    for (const bool savePosition : {false, true}) {
        QDialog window;
        TWndStateSaver& saver = Attach(window);
        saver.SavePosition = savePosition;
        window.show();
        window.hide();
        saver.LoadWndState(saver.IniName, sifUnicode);
        window.show();
        EXPECT_EQ(window.frameGeometry(), Area) << savePosition;
    }
}

TEST_F(WndStateSaver, AMaximisedWindowKeepsItsNormalSize) {
    {
        QDialog window;
        Attach(window);
        window.show();
        window.resize(320, 240);
    }
    {
        QDialog window;
        Attach(window);
        window.show();
        EXPECT_EQ(window.size(), QSize(320, 240));
        window.showMaximized();
        ASSERT_TRUE(Eventually([&] { return window.width() > 320; }));
        window.close();
    }
    EXPECT_THAT(Stored(), ElementsAre("QDialogState=2", "QDialogHeight=240", "QDialogWidth=320"));

    QDialog window;
    Attach(window);
    window.show();
    EXPECT_TRUE(window.isMaximized());
    window.showNormal();
    EXPECT_TRUE(Eventually([&] { return window.size() == QSize(320, 240); }));
}

TEST_F(WndStateSaver, AFixedDialogOrAnUnseenWindowStoresNothing) {
    {
        QDialog fixed, unseen;
        Attach(fixed);
        Attach(unseen);
        fixed.setFixedSize(200, 100);
        fixed.show();
    }
    EXPECT_THAT(Stored(), IsEmpty());
}
