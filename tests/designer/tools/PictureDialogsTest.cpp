#include "designer/tools/EditPicDlg.h"
#include "designer/tools/QivImageListEditor.h"
#include "project/EditorContext.h"
#include "support/Pictures.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"

#include <QImageReader>
#include <QListWidget>
#include <QPushButton>

namespace {

QPushButton& Button(const QDialog& dialog, const char* name) {
    return *dialog.findChild<QPushButton*>(name);
}

TImageList ImagesOf(const QList<QColor>& colors) {
    TImageList images;
    for (const QColor& color : colors)
        images.Add(FilledImage(images.Size(), color));
    return images;
}

} // namespace

TEST(EditPicDlg, SavesAFileOfTheTypeThatItOffers) {
    const TTempDir dir;
    const TEditorContext context;
    TEditPicDlg dialog(context);
    const QByteArray cases[][3] = {
        {"jpg", "*.jpg", "jpeg"}, {"ico", "*.ico", "ico"}, {"bmp", "*.bmp", "bmp"}, {"png", "*.bmp", "bmp"}};
    for (const auto& [extension, mask, format] : cases) {
        SCOPED_TRACE(extension.constData());
        const QString source = dir / ("source." + extension);
        FilledImage({16, 16}, Qt::red).save(source);
        const TScriptedFiles files({source, dir / "saved"});
        Button(dialog, "btnLoad").click();
        EXPECT_EQ(dialog.FileName(), source);
        Button(dialog, "btnSave").click();
        EXPECT_THAT(files.Filters.last(), HasText(mask));
        EXPECT_EQ(QImageReader::imageFormat(dir / "saved"), format);
    }
}

TEST(EditPicDlg, CancelKeepsThePictureAndADamagedFileEmptiesIt) {
    const TTempDir dir;
    const TEditorContext context;
    TEditPicDlg dialog(context);
    dialog.SetPicture(TPicture(FilledImage({4, 4}, Qt::red)));
    const TScriptedFiles files({"", dir.Write("damaged.png", "x")});
    const TScriptedMessages messages;
    Button(dialog, "btnLoad").click();
    EXPECT_FALSE(dialog.Picture().IsEmpty());
    Button(dialog, "btnLoad").click();
    EXPECT_TRUE(dialog.Picture().IsEmpty());
    EXPECT_EQ(dialog.FileName(), dir / "damaged.png");
    EXPECT_FALSE(Button(dialog, "btnSave").isEnabled() || Button(dialog, "btnDel").isEnabled());
    EXPECT_THAT(messages.Shown, SizeIs(1));
}

TEST(ImageListEditor, AddsResampledAndMaskedImagesAndCollectsErrors) {
    const TTempDir dir;
    QImage exact = FilledImage({16, 16}, Qt::green);
    exact.setPixelColor(3, 3, Qt::red);
    exact.save(dir / "exact.bmp");
    QImage large = FilledImage({64, 64}, Qt::blue);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            large.setPixelColor(x, y, Qt::red);
    large.save(dir / "large.png");

    const TScriptedFiles files({QStringList{dir / "exact.bmp", dir.Write("bad.png"), dir / "large.png"}.join(u'|')});
    const TScriptedMessages messages;
    TQivImageListEditor editor{.UserImgIdx2 = 5, .UserImgIdx2Caption = "alone"};
    OnNextDialog([](QDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QWidget*>("gbSettings"));
        Button(dialog, "btnAdd").click();
        dialog.accept();
    });
    ASSERT_TRUE(editor.Execute());
    ASSERT_EQ(editor.ImageList.Count(), 2);
    for (const int index : {0, 1}) {
        EXPECT_EQ(editor.ImageList.Image(index).pixelColor(3, 3), QColor(Qt::red));
        EXPECT_EQ(editor.ImageList.Image(index).pixelColor(14, 14).alpha(), 0);
    }
    EXPECT_THAT(messages.Shown.value(0).Lines, ElementsAre(HasText("bad.png\": ")));
    EXPECT_EQ(editor.UserImgIdx2, 5);
}

TEST(ImageListEditor, ExportsAndDeletesTheSelectionAndChangesTheProjectOnlyOnOk) {
    const TTempDir dir;
    TEditorContext context;
    TProject& project = context.Project;
    project.SetTreeIcons(ImagesOf({Qt::red, Qt::green, Qt::blue, Qt::black}));
    project.DefaultImages = {.Category = 3, .Entry = 1};
    const TImageList before = project.TreeIcons;

    const TScriptedMessages messages({mrYes});
    OnNextDialog([](QDialog& dialog) {
        Button(dialog, "btnDelAll").click();
        EXPECT_FALSE(Button(dialog, "btnExport").isEnabled());
        dialog.reject();
    });
    EXPECT_FALSE(EditTreeIcons(context));
    EXPECT_EQ(project.TreeIcons, before);

    const TScriptedFiles files({dir / "all.bmp", dir / "some.bmp"});
    OnNextDialog([](QDialog& dialog) {
        auto* images = dialog.findChild<QListWidget*>("lvImages");
        Button(dialog, "btnExport").click();
        images->item(2)->setSelected(true);
        images->item(0)->setSelected(true);
        Button(dialog, "btnExport").click();
        Button(dialog, "btnDel").click();
        EXPECT_TRUE(images->item(0)->isSelected());
        dialog.accept();
    });
    EXPECT_TRUE(EditTreeIcons(context));
    EXPECT_EQ(QImage(dir / "all.bmp").size(), QSize(64, 16));
    const QImage some(dir / "some.bmp");
    EXPECT_EQ(some.size(), QSize(32, 16));
    EXPECT_EQ(some.pixelColor(16, 0), QColor(Qt::blue));
    EXPECT_EQ(project.TreeIcons, ImagesOf({Qt::green, Qt::black}));
    EXPECT_EQ(project.DefaultImages.Category, -1);
    EXPECT_EQ(project.DefaultImages.Entry, 1);
}
