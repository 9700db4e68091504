#include "OpenEntries.h"

#include "components/spelling/LiveSpelling.h"
#include "support/Pictures.h"
#include "support/ScriptedFiles.h"
#include "support/Widgets.h"

#include <QPushButton>

using EntryEditor = TOpenEntries;

TEST_F(EntryEditor, WritesOnlyTouchedInputsIntoTheNodesThatWereSelected) {
    Build("a b c d");
    Select("b");
    Type("BeschrKurz", "own");
    Select("a b c");
    EXPECT_EQ(Named<QLabel>(Window, "lMultiSel").text(), "Die Änderungen wirken sich auf 3 Einträge/Kategorien aus.");
    EXPECT_EQ(Input<TEditExtList>("UnInstaller").Value(), "Ja");
    Type("Platz", "5 MB");
    View.FocusNode(Node("d"));

    EXPECT_EQ(Column("Platz"), "5 MB,5 MB,5 MB,");
    EXPECT_EQ(Column("BeschrKurz"), ",own,,");
    EXPECT_EQ(Column("Titel"), "a,b,c,d");
    EXPECT_EQ(Column("UnInstaller"), ",,,");
    EXPECT_EQ(Column("BeschrLang"), ",,,");
    EXPECT_FALSE(IsEnabled("acCancel"));
}

TEST_F(EntryEditor, LookingChangesNothing) {
    Build("A( a ) b");
    FillField(Project.Fields, Node("b")->Data.FieldsData, "BeschrLang", "plain, text");
    Select("A");
    EXPECT_EQ(Input("Titel").Caption(), "Titel (der Kategorie)");

    View.FocusNode(nullptr);
    EXPECT_EQ(Input("Titel").Value(), "");
    Run("acSelEntries");
    EXPECT_EQ(Input("Titel").Value(), "a");
    Select("b");
    EXPECT_EQ(Input<TEditExtMemo>("BeschrLang").Editor().toPlainText(), "plain, text");
    emit Project.OnBeforeSave();
    EXPECT_EQ(Column("BeschrLang"), ",,plain, text");
    EXPECT_FALSE(Unsaved);
}

TEST_F(EntryEditor, TitleAndIconShowAtOnceAndGoBackWithTheEdit) {
    Build("a B c");
    const TContentNode* category = Node("B");
    const auto edit = [&] {
        Select("a B");
        Type("Titel", "x");
        Input<TEditExtList>("Icon").cbValue().setCurrentIndex(4);
        EXPECT_EQ(Outline(), "x x c");
        EXPECT_EQ(category->Data.ImageIndex, 4);
    };
    edit();
    const TScriptedMessages messages({mrYes});
    Run("acCancel");
    EXPECT_THAT(messages.Texts(), ElementsAre("Alle Änderungen an 2 Einträgen/Kategorien verwerfen?"));
    EXPECT_EQ(Outline(), "a B c");
    EXPECT_EQ(category->Data.ImageIndex, 1);

    Run("acAutoPost");
    edit();
    Select("c");
    EXPECT_EQ(Outline(), "a B c");
    EXPECT_EQ(category->Data.ImageIndex, 1);
    EXPECT_EQ(Column("Titel"), "a,B,c");
}

TEST_F(EntryEditor, WorksWithoutTitleAndIconFields) {
    Build("a");
    TJixFieldList fields;
    fields.Add(std::make_unique<TJixField>(TJixField{.Name = "Notiz"}));
    Project.SetFields(fields);
    Run("acEntryNew");
    QTest::keyClicks(View.indexWidget(View.currentIndex()), "b");
    Type("Notiz", "n");
    emit Project.OnBeforeSave();
    EXPECT_EQ(Outline(), "a b");
    EXPECT_EQ(Column("Notiz"), ",n");
}

TEST_F(EntryEditor, FillsTwoColumnsAndPutsLongTextsBelow) {
    TJixFieldList fields;
    for (const QChar name : QString("aMbcdNe"))
        fields.Add(
            std::make_unique<TJixField>(TJixField{.Name = name, .FieldType = name.isUpper() ? cftMemo : cftText}));
    Project.SetFields(fields);
    const auto place = [&](const char* name) { return Input<TEditExtMain>(name).geometry(); };
    auto& box = Named<TInputBox>(Window, "scJixEntries");

    box.resize(800, 600);
    EXPECT_EQ(place("c").topLeft(), QPoint(0, 2 * (place("a").height() + 4)));
    EXPECT_EQ(place("d"), QRect(400, 0, 380, place("a").height()));
    EXPECT_EQ(place("M").topLeft(), place("c").bottomLeft() + QPoint(0, 5));
    EXPECT_NEAR(place("N").bottom(), 595, 2);

    box.resize(500, 200);
    EXPECT_EQ(place("d"), QRect(290, 0, 270, place("a").height()));
    EXPECT_EQ(place("N").size(), QSize(560, 82));
}

TEST_F(EntryEditor, PickersAndDropsStoreRelativePaths) {
    const TScriptedFiles files({Dir.Write("Data/a.exe"), "", Dir / "Data"});
    Input("PfadDatei").btnRequ1()->click();
    Input("PfadDatei").btnRequ1()->click();
    OnNextDialog([](QDialog& kinds) { kinds.findChildren<QPushButton*>().at(1)->click(); });
    Input("KopierDateiVerz").btnRequ1()->click();
    DropFile(Input("NachUnzip").eValue(), Dir / "Data/a.exe");
    DropFile(*Input<TEditExtMemo>("BeschrLang").Editor().viewport(), Dir.Write("a.txt", "Hallo"));
    Run("acPost");

    EXPECT_EQ(Column("PfadDatei"), "Data\\a.exe");
    EXPECT_EQ(Column("KopierDateiVerz"), "Data\\");
    EXPECT_EQ(Column("NachUnzip"), "Data\\a.exe");
    Entries.Editor().ReloadEntryInputs();
    EXPECT_EQ(Input<TEditExtMemo>("BeschrLang").Editor().toPlainText(), "Hallo");
}

TEST_F(EntryEditor, PreviewShowsThePictureOrWhyNot) {
    const auto& preview = static_cast<TImagePreview&>(*Entries.Preview());
    FilledImage({30, 20}, Qt::red).save(Dir / "good.png");
    DropFile(Input("Bild").eValue(), Dir / "good.png");
    EXPECT_EQ(preview.Image().size(), QSize(30, 20));
    EXPECT_EQ(preview.windowTitle(), "Bild");

    DropFile(Input("Bild").eValue(), Dir.Write("bad.png", "no picture"));
    EXPECT_TRUE(preview.Image().isNull());
    EXPECT_THAT(preview.statusTip(), HasText(": \"" + Dir / "bad.png\""));
    DropFile(Input("Bild").eValue(), Dir / "gone.png");
    EXPECT_THAT(preview.statusTip(), HasText("Nicht gefunden:"));
    Run("acEntryNew");
    EXPECT_EQ(preview.statusTip(), "(leer)");
}

TEST_F(EntryEditor, EditingTheIconsRefillsTheListAndChoosesNone) {
    Build("a B");
    Select("B a");
    QObject::connect(&Entries, &TEntries::OnEditTreeIcons, [&] {
        TImageList icons = Project.TreeIcons;
        icons.Add(FilledImage({16, 16}, Qt::red));
        Project.SetTreeIcons(icons);
    });
    auto& input = Input<TEditExtList>("Icon");
    input.btnRequ1()->click();
    EXPECT_THAT(input.Items(), SizeIs(26));
    EXPECT_EQ(input.cbValue().currentText(), "2");
    emit Project.OnBeforeSave();
    EXPECT_EQ(Column("Icon"), "1,2");
}

TEST_F(EntryEditor, MemoMenuOffersCorrectionsWhileSpellingIsChecked) {
    for (const char* name : {"acUndo", "acRedo", "acCut", "acCopy", "acPaste", "acSelectAll"})
        Context.Actions.Add({name, name});
    TRichEdit& editor = Input<TEditExtMemo>("BeschrLang").Editor();
    const auto openMenu = [&](const QString& text) {
        editor.setPlainText(text);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
        QApplication::sendEvent(&editor, &event);
        editor.PopupMenu->hide();
        return editor.PopupMenu->actions();
    };

    const QList<QAction*> items = openMenu("Hauz");
    ASSERT_THAT(items, SizeIs(6 + 10));
    const QString first = items.first()->text();
    items.first()->trigger();
    EXPECT_EQ(editor.toPlainText(), first);

    Run("acAutoSpellCheck");
    EXPECT_EQ(openMenu("Hauz").first()->text(), "Texteditor...");
    EXPECT_FALSE(TQivIni(Context.IniName()).ReadBool({}, "AutoSpellCheck", true));
    Run("acAutoSpellCheck");
}
