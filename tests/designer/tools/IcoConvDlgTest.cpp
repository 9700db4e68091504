#include "designer/tools/IcoConvDlg.h"

#include "designer/tools/Layer.h"
#include "menu/controls/EditExtStr.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/graphics/Picture.h"

#include <QTest>

namespace {

class IcoConvDlg : public testing::Test {
protected:
    IcoConvDlg() {
        QImage source = FilledImage({64, 96}, Qt::red);
        QPainter(&source).fillRect(32, 48, 32, 48, Qt::blue);
        source.save(Dir / "source.png");
    }

    void Enter(const QString& field, const QString& name) {
        Dialog.findChild<TEditExtStr*>(field)->eValue().setText(Dir / name);
    }

    /// Gives the last message.
    QString ConvertTo(const QString& name, const QList<TModalResult>& answers = {}) {
        const TScriptedMessages messages(answers);
        Enter("eIcoFile", name);
        Dialog.findChild<QPushButton*>("btnConvert")->click();
        return messages.Texts().value(messages.Shown.size() - 1);
    }

    TTempDir Dir;
    TIcoConvDlg Dialog;
};

} // namespace

TEST_F(IcoConvDlg, MakesTheClickedColourTransparent) {
    Enter("eBmpFile", "source.png");
    QTest::mouseClick(Dialog.findChild<TLayer*>(), Qt::LeftButton, {}, {127, 127});
    EXPECT_EQ(Dialog.findChild<QLabel*>("lBmpPos")->text(), "32, 32");

    for (const bool transparent : {false, true}) {
        Dialog.findChild<QCheckBox*>()->setChecked(transparent);
        EXPECT_EQ(ConvertTo("new/a.ICO", {mrYes}), "Icon erfolgreich erzeugt.");
        const QImage icon = TPicture::FromFile(Dir / "new/a.ICO").Image();
        ASSERT_EQ(icon.size(), QSize(32, 32));
        EXPECT_EQ(icon.pixelColor(15, 15), Qt::red);
        EXPECT_EQ(icon.pixelColor(16, 16).alpha(), transparent ? 0 : 255);
    }
}

TEST_F(IcoConvDlg, WritesNothingWhenACheckFails) {
    Dir.Write("old.ico", "old");
    {
        const TScriptedMessages messages;
        Enter("eBmpFile", "old.ico");
        EXPECT_THAT(messages.Shown, SizeIs(1));
    }
    EXPECT_THAT(ConvertTo("a.ico"), HasText("Quelldatei"));

    Enter("eBmpFile", "source.png");
    QDir(Dir.Path()).mkdir("folder.ico");
    EXPECT_THAT(ConvertTo("a.bmp"), HasText("muss mit .ico enden"));
    EXPECT_THAT(ConvertTo("old.ico", {mrNo}), HasText("Überschreiben?"));
    EXPECT_THAT(ConvertTo("folder.ico"), HasText("schreibgeschützt"));
    EXPECT_THAT(Dir.Files(), ElementsAre("old.ico", "source.png"));
    EXPECT_EQ(Dir.Read("old.ico"), "old");
}

TEST(Layer, DrawsItsGridOverWhatLiesBelow) {
    TLayer layer;
    layer.resize(20, 20);
    layer.SetGrid(true);
    layer.SetGridStep(10);
    layer.SetGridColor(clRed);
    const std::pair<TGridStyle, QString> cases[] = {
        {gsLine, "####################"}, {gsDot, "#.........#........."}, {gsCross, "####...#######...###"}};
    for (const auto& [style, expected] : cases) {
        layer.SetGridStyle(style);
        QImage picture = FilledImage(layer.size(), Qt::blue);
        layer.render(&picture, {}, {}, {});
        QString row;
        for (int x = 0; x < 20; ++x)
            row += picture.pixelColor(x, 10) == Qt::red ? u'#' : u'.';
        EXPECT_EQ(row, expected);
        EXPECT_EQ(picture.pixelColor(5, 5), Qt::blue);
    }
}
