#include "publishing/options/Templates.h"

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
