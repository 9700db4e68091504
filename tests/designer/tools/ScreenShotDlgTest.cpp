#include "designer/tools/ScreenShotDlg.h"

#include "menu/controls/EditExtStr.h"
#include "support/Pictures.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

class ScreenShotDlg : public testing::Test {
protected:
    ScreenShotDlg() {
        Reopen();
        const TScriptedFiles folder({Folder.Path()});
        Field("eSavePath").Request1Value();
    }

    void Reopen() { Dialog = std::make_unique<TScreenShotDlg>(Settings / "Settings.ini", sifUnicode); }
    TEditExtStr& Field(const QString& name) { return *Dialog->findChild<TEditExtStr*>(name); }
    void Click(const QString& name) { Dialog->findChild<QAbstractButton*>(name)->click(); }
    QString Log() { return Dialog->findChild<QPlainTextEdit*>()->toPlainText(); }
    static void Shoot() { QApplication::clipboard()->setImage(FilledImage({8, 6}, Qt::red)); }

    TTempDir Settings;
    TTempDir Folder;
    std::unique_ptr<TScreenShotDlg> Dialog;
};

} // namespace

TEST_F(ScreenShotDlg, NumbersOnFromTheHighestBitmap) {
    for (const auto name : {"Bild0007.bmp", "Bild0099.jpg", "Foto12.bmp", "Bild0014.bmp.txt"})
        Folder.Write(name);
    Shoot();
    QApplication::clipboard()->setText("no picture");
    Click("rbJpeg");
    Shoot();
    EXPECT_EQ(QImage(Folder / "Bild0013.bmp"), FilledImage({8, 6}, Qt::red));
    EXPECT_TRUE(Folder.Read("Bild0014.jpg").startsWith("\xFF\xD8"));
    EXPECT_THAT(Folder.Files(), SizeIs(6));
    EXPECT_THAT(Log().toStdString(), testing::ContainsRegex(R"(^\[..:..:..\] .*Bild0013.bmp)"));
}

TEST_F(ScreenShotDlg, KeepsItsSettingsAndStopsWatchingWhenClosed) {
    Field("eSavePath").SetValue(Folder / "neu");
    Field("eFileNamePrefix").SetValue("Teil2");
    Shoot();
    Dialog->reject();
    Shoot();
    Reopen();
    Shoot();
    EXPECT_THAT(Folder.Files(), ElementsAre("neu/Teil20000.bmp", "neu/Teil20001.bmp"));
}

TEST_F(ScreenShotDlg, SavingByHandUsesUpANumberOnlyWithAFile) {
    Folder.Write("Bild0005.bmp", "old");
    Click("cbAutoSave");
    Click("rbFileNrManual");
    Dialog->findChild<QSpinBox*>()->setValue(5);
    const TScriptedFiles files({"", Folder / "Bild0005", Folder / "a.JPG", ""});
    const TScriptedMessages messages({mrNo});
    Click("btnSave");
    EXPECT_THAT(files.Offered, IsEmpty());

    Shoot();
    for (int i = 0; i < 4; ++i)
        Click("btnSave");
    const QString sixth = Folder / "Bild0006";
    EXPECT_THAT(files.Offered, ElementsAre(sixth, sixth, sixth, Folder / "Bild0007"));
    EXPECT_EQ(Folder.Read("Bild0005.bmp"), "old");
    EXPECT_TRUE(Folder.Read("a.JPG").startsWith("\xFF\xD8"));
}

TEST_F(ScreenShotDlg, ReportsWhatKeepsItFromSaving) {
    const TScriptedMessages messages;
    QDir(Folder.Path()).mkdir("Bild0000.jpg");
    Click("rbJpeg");
    Shoot();
    Field("eFileNamePrefix").SetValue("../Bild");
    Shoot();
    Field("eSavePath").SetValue("");
    Shoot();
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("Bild0000.jpg"), HasText("Dateiname Prefix"), HasText("einen Ordner")));
    EXPECT_EQ(Log(), "");
}
