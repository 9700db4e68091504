#include "Exchange.h"
#include "components/properties/PropList.h"
#include "entries/export/EntryClipboard.h"
#include "entries/import/RecordPlacer.h"
#include "entries/widgets/RadioGroup.h"
#include "foundation/system/Clipboard.h"
#include "project/Conversions.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/StringList.h"

#include <QClipboard>

namespace {

using Export = TExchange;
using EntryClipboard = TExchange;

const QString NewFormat = "Vantrelo Lumid ContentTree 2";

TEST_F(Export, ImportsBackToTheSameTree) {
    for (const TRecordFormat format : {TRecordFormat{}, TRecordFormat{u',', u'\''}, TRecordFormat{u'\t'}}) {
        Build("A( a B( b C ) ä ) d D( e )");
        for (TContentNode* node : Project.Tree.Nodes()) {
            SetValue(node->Data.Caption, "UnInstaller", node->IsCategory() ? "Ja" : "Nein");
            SetValue(node->Data.Caption, "BeschrLang", PlainToRVFString("Eins; \"zwei\"\r\n" + node->Data.Caption));
        }
        SetValue("a", "BeschrKurz", "\"Ω\"; it's, #1|2");
        Project.Schema().SetNodeImageIndex(Node("b")->Data, 7);
        Node("B")->Data.Script.Add({"coPagesShowTab", "Seite;1", "\"#|'"});
        Node("B")->Data.Script.Add({"coPagesHideTab", "", "x"});
        const auto contents = [this] {
            std::vector<std::tuple<TNodeType, QStringList, QList<QStringList>, int>> all;
            for (const TContentNode* node : Project.Tree.Nodes())
                all.emplace_back(node->Data.NodeType, node->Data.FieldsData, node->Data.Script.Rows(),
                                 node->Data.ImageIndex);
            return all;
        };
        const auto before = contents();

        ExportEntriesToFile(Dir / "all.csv", Project, {}, format);
        Project.Tree.Clear();
        TNodeBatch batch(Project);
        ImportEntriesByName(batch,
                            {.FileName = Dir / "all.csv", .SepField = format.SepField, .SepText = format.SepText});
        EXPECT_EQ(Outline(), "A( a B( b C ) ä ) d D( e )");
        EXPECT_EQ(contents(), before);
    }
}

TEST_F(Export, NumbersTheNodesOfEachScopeWithinTheWholeTree) {
    Project.Fields.Clear();
    Project.Fields.Add(std::make_unique<TJixField>(TJixField{.Name = "Ti;tel", .DataIdx = 0}));
    Build("a A( B( b\" ) c ) d");
    const auto lines = [this](TExportScope scope) {
        return TextToLines(EntriesToCSV(Project, {scope, {Node("B"), Node("d")}}, {.HasFieldNames = false}));
    };
    EXPECT_THAT(lines(esSelection), ElementsAre("2;1;1;B;", "5;-1;0;d;"));
    EXPECT_THAT(lines(esSelectionWithChildren), ElementsAre("2;1;1;B;", "3;2;0;\"b\"\"\";", "5;-1;0;d;"));
    EXPECT_THAT(lines(esAll), SizeIs(6));

    Project.Tree.Clear();
    ExportEntriesToFile(Dir / "empty.csv", Project, {});
    EXPECT_EQ(Dir.Read("empty.csv"), "\xEF\xBB\xBF_ID;_PID;_IsCat;\"Ti;tel\";_Script\r\n");
}

TEST_F(Export, DialogAsksBeforeItCreatesOrReplacesAndRemembers) {
    Build("a b");
    TScriptedMessages messages({mrYes, mrNo});
    RunDialog("acExportEntries", [&](QDialog& dialog) {
        SetFileName(dialog, Dir / "neu/liste");
        Named<TRadioGroup>(dialog, "rgSelNodes").SetItemIndex(esSelection);
        Named<TRadioGroup>(dialog, "rgSepField").SetItemIndex(1);
        dialog.accept();
        View.FocusNode(Node("b"));
        dialog.accept();
    });
    EXPECT_THAT(TextToLines(QString::fromUtf8(Dir.Read("neu/liste.csv"))),
                ElementsAre(HasText("_ID,"), HasText("1,-1,0,b,")));

    Dir.Write("neu/liste.csv", "mine");
    RunDialog("acExportEntries", [](QDialog& dialog) { dialog.accept(); });
    EXPECT_EQ(Dir.Read("neu/liste.csv"), "mine");
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("Soll er erstellt werden?"), HasText("kein Eintrag oder Teilbaum"),
                            HasText("liste.csv\" existiert bereits")));
}

TEST_F(EntryClipboard, PastesACopiedBranchIntoTheFocusedCategory) {
    Build("A( a B( b ) ) C( c )");
    Select("B");
    OnNextDialog([](QDialog& dialog) {
        Named<TRadioGroup>(dialog).SetItemIndex(esSelectionWithChildren);
        dialog.accept();
    });
    Exchange.CopyToClipboard();
    EXPECT_TRUE(GetClipboardUnicodeText(NewFormat)->startsWith("Version=7\r\nBEGIN_ENTRIES\r\n_ID;"));
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasText());

    Select("c");
    Exchange.PasteFromClipboard();
    EXPECT_EQ(Outline(), "A( a B( b ) ) C( c B( b ) )");
    EXPECT_EQ(View.FocusedNode(), Project.Tree.Last());
    EXPECT_TRUE(Unsaved);

    // The stored scope is of no use for a node without children.
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(Named<TRadioGroup>(dialog).ItemIndex(), esSelection);
        dialog.reject();
    });
    Exchange.CopyToClipboard();
}

TEST_F(EntryClipboard, ClonesWhatTheAuthorSeesToTheEndOfTheTopLevel) {
    Build("A( a ) b");
    Select("a");
    Type("Titel", "neu");
    Exchange.CloneSelection();
    EXPECT_EQ(Outline(), "A( neu ) b neu");
    EXPECT_EQ(Column("Titel"), "A,neu,b,neu");
}

TEST_F(EntryClipboard, ReadsTheOlderFormatAndAsksAboutAnUnknownColumn) {
    StreamSaveToClipboard("Vantrelo Lumid ContentTree", ToAnsi(u"X=1\r\nBEGIN_ENTRIES\r\ntitel;Alt\r\nKäse;2\r\n"));
    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    Exchange.PasteFromClipboard();
    EXPECT_EQ(Outline(), "");

    OnNextDialog([](QDialog& dialog) {
        dialog.findChildren<TPropList*>().last()->SetValueEnumName("Platz");
        dialog.accept();
    });
    Exchange.PasteFromClipboard();
    ASSERT_EQ(Outline(), "Käse");
    EXPECT_EQ(Value("Käse", "Platz"), "2");
}

TEST_F(EntryClipboard, RefusesOtherVersions) {
    const QString name = Context.RegMaster.AppName();
    const std::pair<QString, QString> cases[] = {
        {"Version=6\r\nBEGIN_ENTRIES\r\nTitel\r\na\r\n", name + "6 erstellt"},
        {"BEGIN_ENTRIES\r\nTitel\r\na\r\n", name + " erstellt"},
        {"Titel\r\na\r\n", name + " erstellt"},
    };
    for (const auto& [text, message] : cases) {
        const TScriptedMessages messages;
        SetClipboardUnicodeText(NewFormat, text);
        Exchange.PasteFromClipboard();
        EXPECT_THAT(messages.Texts(), ElementsAre(HasText(message)));
    }
    EXPECT_EQ(Outline(), "");
    QApplication::clipboard()->setText("Titel\r\na");
    EXPECT_FALSE(Exchange.CanPaste());
}

} // namespace
