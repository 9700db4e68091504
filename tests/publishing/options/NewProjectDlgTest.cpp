#include "publishing/options/NewProjectDlg.h"

#include "publishing/options/Templates.h"

#include "OptionsFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QTextEdit>

namespace {

/// A folder with three templates.
class NewProjectDialog : public TOptionsTest {
protected:
    NewProjectDialog() {
        Dir.Write("Vorlagen/Bunt.ini", "[Template]\nCaption=Zebra\nFile=z.jix\nDesc=a <b><BR><INFO>Hinweis");
        Dir.Write("Vorlagen/Leer.ini", "[Template]\nCaption=standard");
        Dir.Write("Vorlagen/Nackt.ini");
        Dir.Write("Vorlagen/Nackt.bmp", "kein Bild");
        QImage preview(200, 100, QImage::Format_RGB32);
        preview.fill(Qt::red);
        preview.save(Dir / "Vorlagen/Bunt.png");
    }

    TQivIni Ini{Dir / "Settings.ini"};
    TNewProjectDlg Dialog{Dir / "Vorlagen", "jix"};
    QComboBox& File = Find<QComboBox>(Dialog, "cbProjectFile");
};

} // namespace

TEST_F(NewProjectDialog, ListsTheTemplatesWithTheEmptyOneFirst) {
    const QList<TTemplItem> items = ReadTemplates(Dir / "Vorlagen", "jix");
    ASSERT_THAT(items, SizeIs(3));
    EXPECT_EQ(items[1].Caption, "Nackt");
    EXPECT_EQ(items[1].Desc, "(keine Beschreibung)");
    EXPECT_EQ(items[2].Icon.size(), QSize(40, 20));

    const std::pair<int, QString> choices[] = {
        {0, ""}, {1, Dir / "Vorlagen/Nackt.jix"}, {7, ""}, {2, Dir / "Vorlagen/z.jix"}};
    for (const auto& [stored, file] : choices) {
        Ini.WriteInteger("NewProject", "DefTemplate", stored);
        Dialog.LoadFromIni(Ini, {});
        EXPECT_EQ(Dialog.TemplateFile(), file);
    }
    EXPECT_EQ(Find<QTextEdit>(Dialog, "mVorlage").toPlainText(), "a <b>\n\uFFFC Hinweis");
}

TEST_F(NewProjectDialog, ChecksFolderAndName) {
    Dialog.LoadFromIni(Ini, Dir / "Neu");
    const auto refusal = [&](const QString& name, const QList<TModalResult>& answers) {
        const TScriptedMessages messages(answers);
        File.setEditText(name);
        Dialog.accept();
        return Dialog.result() == QDialog::Accepted ? QString() : messages.Texts().last();
    };
    EXPECT_THAT(refusal("a", {mrNo}), HasText("Neu\" existiert nicht."));
    EXPECT_THAT(refusal("", {mrYes}), HasText("\"Projektdatei\" einen Dateinamen"));
    EXPECT_THAT(refusal(" .jix", {}), HasText("\"Projektdatei\" einen Dateinamen"));
    EXPECT_THAT(refusal("../a", {}), HasText("ungültige Zeichen"));
    Dir.Write("Neu/a.jix");
    EXPECT_THAT(refusal("a", {mrNo}), HasText("Überschreiben?"));
    EXPECT_EQ(refusal("a.jix", {mrYes}), "");
    EXPECT_EQ(Dialog.FileName(), Dir / "Neu/a.jix");
}

TEST_F(NewProjectDialog, RemembersFolderNameAndTemplate) {
    Dialog.LoadFromIni(Ini, Dir.Path());
    File.setEditText("Eins");
    auto& list = Find<QListWidget>(Dialog, "lbVorlage");
    list.setCurrentRow(2);
    emit list.itemDoubleClicked(list.currentItem());
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    Dialog.SaveToIni(Ini);

    TNewProjectDlg next(Dir / "Vorlagen", "jix");
    next.LoadFromIni(Ini, "/anderswo");
    EXPECT_EQ(Find<QComboBox>(next, "cbProjectDir").currentText(), Dir.Path());
    EXPECT_EQ(Find<QComboBox>(next, "cbProjectFile").itemText(0), "Eins.jix");
    EXPECT_EQ(next.TemplateFile(), Dir / "Vorlagen/z.jix");
}

TEST_F(NewProjectDialog, ProposesAFolderAmongTheDocuments) {
    const TScriptedMessages messages({mrYes});
    OnNextDialog([](QDialog& dialog) {
        Find<QComboBox>(dialog, "cbProjectFile").setEditText("Menü");
        dialog.accept();
    });
    TNewFileRequest request;
    ASSERT_TRUE(Commands.AskNewProject(request));
    EXPECT_EQ(request.NewFileName, QDir(Context.Paths.GetShellPath("%PERSONAL%")).filePath("Lumids/Menü.jix"));
    EXPECT_TRUE(request.SaveNewFile);
}
