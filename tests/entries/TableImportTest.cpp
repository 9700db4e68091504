#include "Exchange.h"
#include "components/properties/PropList.h"
#include "entries/import/QivImportDlg.h"
#include "entries/import/RecordPlacer.h"
#include "entries/widgets/FrameCSVSep.h"
#include "entries/widgets/RadioGroup.h"
#include "foundation/widgets/ProgressDlg.h"
#include "project/Conversions.h"
#include "support/ScriptedFiles.h"
#include "toolkit/text/Format.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

namespace {

class TableImport : public TExchange {
protected:
    TImportResult Import(const QString& text, TContentNode* root = nullptr) {
        TNodeBatch batch(Project, &View);
        return ImportEntriesByName(batch, {.Text = text}, root);
    }

    static QStringList Rows(const QDialog& dialog) {
        QStringList rows;
        for (const TPropList* row : dialog.findChildren<TPropList*>())
            rows += row->Caption() + u'>' + row->Value();
        return rows;
    }
};

TEST_F(TableImport, FindsOnlyEarlierCategoriesAsParents) {
    const std::pair<const char*, const char*> cases[] = {
        {"2;1;0;a\n1;-1;1;A\n3;1;0;b", "R( a A( b ) )"},
        {"1;-1;1;A\n1;-1;1;B\n2;1;0;a", "R( A B( a ) )"},
        {"1;-1;0;a\n2;1;0;b", "R( a b )"},
        {"x;-1;1;A\n;-1;1;B\n2;-1;0;a\n3;;0;b", "R( A B a b )"},
        {"1;-1;1\n2;1", "R( Neue Kategorie( Neuer Eintrag ) )"},
    };
    for (const auto& [records, outline] : cases) {
        Build("R");
        Import(QString("_id;_PID;_IsCat;TITEL\n") + records, Node("R"));
        EXPECT_EQ(Outline(), outline);
    }
}

TEST_F(TableImport, ConvertsByTheFieldsType) {
    Import("Titel;UnInstaller;BeschrLang;Icon\na;WAHR;Text;5\nb;;;\nc;0\nd");
    EXPECT_EQ(Column("UnInstaller"), "Ja,Nein,Nein,");
    EXPECT_EQ(Value("a", "BeschrLang"), PlainToRVFString("Text"));
    EXPECT_EQ(Node("a")->Data.ImageIndex, 4);
}

TEST_F(TableImport, KeepsTheTreeShallowEnoughToBeOpenedAgain) {
    QString chain = "_ID;_PID;_IsCat\n";
    for (int id = 0; id < 1200; ++id)
        chain += Format("%d;%d;1\n", id, id - 1);
    EXPECT_THAT(Import(chain).Errors, Contains(HasText("Ebenen")));
    SaveProject(Project, Dir / "Demo.jix", Context.IniName());
    EXPECT_NO_THROW(OpenProject(Project, Dir / "Demo.jix", Context.IniName()));
}

TEST_F(TableImport, CancelKeepsTheRecordsSoFarAndAnUnreadableFileEndsTheProgress) {
    TProgressDlg progress;
    int records = 0;
    TTableImport job{.Source = {.FileName = Dir.Write("a.csv", QByteArray("x\n").repeated(500))},
                     .OnRecord =
                         [&](const TStringStrList&) {
                             if (++records == 40)
                                 qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject();
                         },
                     .Progress = &progress};
    const TScriptedMessages messages({mrYes});
    EXPECT_EQ(ImportTable(job, {}).RecordCount, 40);

    job.Source.FileName = Dir / "gone.csv";
    EXPECT_THROW(ImportTable(job, {}), EInOutError);
    EXPECT_FALSE(progress.Visible());
}

TEST_F(TableImport, DialogImportsAFileAndStartsWithItNextTime) {
    Build("A( a )");
    Select("a");
    const TScriptedFiles files({Dir.Write("in.csv", "_ID,titel,Sonst,\r\n1, K\xE4se ,x,y\r\n\r\n2,b,z,w\r\n")});
    const TScriptedMessages messages({mrYes, mrNo});
    RunDialog("acImportEntries", [&](QDialog& dialog) {
        Click(dialog, "btnFileName");
        Named<TframeCSVSep>(dialog).SetSepField(u',');
        Click(dialog, "btnReadFieldNames");
        EXPECT_THAT(Rows(dialog), ElementsAre("titel>Titel", "Sonst>(Ignorieren)", "Feld 4>(Ignorieren)"));
        dialog.findChildren<TPropList*>().last()->SetValueEnumName("Platz");
        Click(dialog, "btnImport");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(Outline(), "A( a Käse b )");
    EXPECT_EQ(Column("Platz"), ",,y,w");

    RunDialog("acImportEntries", [&](QDialog& dialog) {
        EXPECT_EQ(Named<QComboBox>(dialog, "cbTemplate").currentText(), "Excel Englisch / OpenOffice Calc");
        EXPECT_THAT(Rows(dialog), SizeIs(3));
        Click(dialog, "btnReadFieldNames");
        SetFileName(dialog, "other");
        EXPECT_THAT(Rows(dialog), IsEmpty());
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Import von 2 Datensätzen"), HasText("bereits eingelesen")));
}

TEST_F(TableImport, DialogSaysWhatIsMissing) {
    const TScriptedMessages messages;
    RunDialog("acImportEntries", [&](QDialog& dialog) {
        Click(dialog, "btnImport");
        Named<TRadioGroup>(dialog, "rgSepText").SetItemIndex(2);
        for (const QString& name :
             {QString(), Dir / "gone.csv", Dir.Write("a.XLSX"), Dir.Write("a.csv", "Titel;Art")}) {
            SetFileName(dialog, name);
            Click(dialog, "btnReadFieldNames");
        }
        Named<QLineEdit>(dialog, "eSepText").setText("#");
        Click(dialog, "cbHasFieldNames");
        Click(dialog, "btnReadFieldNames");
        EXPECT_THAT(Rows(dialog), ElementsAre("Feld 1>(Ignorieren)", "Feld 2>(Ignorieren)"));
        Click(dialog, "btnImport");
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("zuerst den Schalter"), HasText("\"Quelle | Datei\""),
                                              HasText("existiert nicht"), HasText("Excel-Datei"),
                                              HasText("Texttrennzeichen"), HasText("mindestens eine Feldzuordnung")));
    EXPECT_FALSE(Unsaved);
}

TEST_F(TableImport, TypedAndNewFieldsAreConvertedAndBadRecordsListed) {
    TQivImportDlg importer;
    importer.ShowClipBrdInFileDlg = importer.AllowNewFields = true;
    importer.FieldNames.Add("Zahl", "Die Zahl", true, ctInteger);
    importer.FieldNames.Add("Tag", "Der Tag", false, ctDate);
    QStringList records;
    importer.OnImportRecord = [&](const TStringStrList& pairs) { records += pairs.Text().simplified(); };
    QApplication::clipboard()->setText("Zahl\tTag\tNeu\n1'200\t2024-03-09\tx\n2\tgestern\ty\n3\t\tz");

    const TScriptedMessages messages;
    OnNextDialog([](QDialog& dialog) {
        Named<TRadioGroup>(dialog, "rgSource").SetItemIndex(1);
        emit Named<QComboBox>(dialog, "cbTemplate").activated(0);
        Click(dialog, "btnReadFieldNames");
        Named<QMenu>(dialog, "popFieldsChangeOp").actions()[1]->trigger();
        Click(dialog, "btnImport");
        dialog.findChild<TPropList*>()->SetValueEnumName("Zahl");
        dialog.findChildren<TPropList*>()[1]->SetValueEnumName("Tag");
        Named<QComboBox>(dialog, "cbThousandSeparator").setEditText("'");
        Named<QLineEdit>(dialog, "eDateFormat").clear();
        Click(dialog, "btnImport");
        Named<QLineEdit>(dialog, "eDateFormat").setText("YYYY-MM-DD");
        Click(dialog, "btnImport");
        dialog.reject();
    });
    EXPECT_FALSE(importer.Execute(&Window));
    EXPECT_THAT(records, ElementsAre("Zahl=1200 Tag=09.03.2024 Neu=x", "Zahl=3 Tag= Neu=z"));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("zugeordet sein:\r\nDie Zahl"), HasText("\"Datumsformat\""),
                                              HasText("1 von 3 Datensätzen")));
    EXPECT_THAT(importer.Errors, ElementsAre(HasText("Zeile 3) ")));
    EXPECT_EQ(importer.FieldNames.Count(), 0);
}

} // namespace
