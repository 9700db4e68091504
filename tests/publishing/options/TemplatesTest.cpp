#include "publishing/options/Templates.h"

#include "publishing/release/ReleaseRun.h"
#include "toolkit/io/Files.h"

#include "OptionsFixture.h"
#include "support/Locations.h"

using ShippedTemplates = TOptionsTest;

TEST_F(ShippedTemplates, HaveAPreviewAndADescription) {
    QStringList captions;
    for (const TTemplItem& item : ReadTemplates(StagePath("Vorlagen"), "jix")) {
        captions += item.Caption;
        EXPECT_FALSE(item.Preview.isNull());
        EXPECT_THAT(item.Desc, HasText("ü"));
    }
    EXPECT_THAT(captions, ElementsAre("Standard", "Aqua"));
}

TEST_F(ShippedTemplates, GiveEachAquaProjectItsOwnIdAndTheFieldsOfTheImport) {
    QSet<QString> ids;
    for (const QString name : {"Eins.jix", "Zwei.jix"}) {
        Context.Documents.FileLSJix.OnGetNewFileName = [&](TNewFileRequest& request) {
            request = {Dir / name, StagePath("Vorlagen/Aqua.jix"), true};
            return true;
        };
        Context.Documents.FileLSJix.FileNew();
        const QString id = Project.ProjectID;
        OpenProject(Project, Dir / name, Context.IniName());
        EXPECT_EQ(Project.ProjectID, id);
        ids += id;
    }
    EXPECT_THAT(ids, SizeIs(2));

    for (const auto* name : {"Titel", "Version", "BeschrKurz", "BeschrLang", "Lizenz", "SchalterBeschr", "Bild",
                             "PfadDatei", "Groesse", "System", "ZusatzUeberschr", "ZusatzText"})
        EXPECT_TRUE(Project.Fields.HasField(name)) << name;
    for (const auto* name : {"BeschrKurz", "BeschrLang", "ZusatzText"})
        EXPECT_EQ(Project.Fields.GetItem(Project.Fields.IndexOfName(name))->FieldType, cftMemo) << name;
}

TEST_F(ShippedTemplates, GiveProjectsThatReleaseWithoutAnError) {
    Context.Paths.ProgramFile = StagePath("Jix_Edit");
    for (const TTemplItem& item : ReadTemplates(StagePath("Vorlagen"), "jix")) {
        SCOPED_TRACE(item.Caption.toStdString());
        const TTempDir folder;
        Context.Documents.FileLSJix.OnGetNewFileName = [&](TNewFileRequest& request) {
            request = {folder / "Menü.jix", item.IsStandard() ? QString() : item.TemplateFile, true};
            return true;
        };
        Context.Documents.FileLSJix.FileNew();
        ASSERT_EQ(Project.FileName(), folder / "Menü.jix");
        QStringList errors;
        TReleaseRun(Context, {.cbStartReader = false}, [&](const QList<TFinding>& findings) {
            for (const TFinding& finding : findings) {
                if (finding.Kind == fkError)
                    errors += finding.Text;
            }
        }).Execute();
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_TRUE(FileExists(folder / "Spinlaunch") && FileExists(folder / "JixData/German.tra"));
    }
}
