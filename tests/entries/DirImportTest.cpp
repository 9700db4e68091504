#include "Exchange.h"
#include "components/choosers/FileList.h"
#include "foundation/text/Params.h"

#include <QCheckBox>
#include <QScopedValueRollback>

namespace {

class DirImport : public TExchange {
protected:
    DirImport() {
        for (const char* name : {"CD/readme.txt", "CD/Setup/b.exe", "CD/Setup/LIZENZ", "CD/Setup/Tools/t.exe"})
            Dir.Write(name);
    }

    void ImportBy(const QString& arguments) {
        const QScopedValueRollback params(Params(), arguments.split(u' '));
        Exchange.ImportDirFromCommandLine();
    }
};

TEST_F(DirImport, CommandLinePlacesFilesAndFolders) {
    const std::pair<const char*, const char*> cases[] = {
        {"FileField=Titel CreateCategories UseSubDirs RemoveFileExt",
         "A\\B( x y ) readme Setup( b LIZENZ Tools( t ) )"},
        {"FileField=Titel", "A\\B( x y ) readme.txt b.exe LIZENZ"},
        {"FileField=Titel UseSubDirs Extensions=*.EXE;*. InsertAtNode=a\\\\b\\X", "A\\B( x b.exe LIZENZ t.exe y )"},
        {"FileField=Titel CreateCategories Extensions=*.exe InsertAtNode=A\\\\B", "A\\B( x y Setup( b.exe ) )"},
        {"FileField=Titel CreateCategories InsertAtNode=A\\\\B\\x", "A\\B( x readme.txt Setup( b.exe LIZENZ ) y )"},
        {"FilePathField=Bild CreateCategories Extensions=b*", "A\\B( x y ) Neue Kategorie( CD\\Setup\\b.exe )"},
        {"FilePathField=Bild CreateCategories FilePathInCategories Extensions=z*", "A\\B( x y ) CD\\Setup"},
    };
    for (const auto& [arguments, outline] : cases) {
        Build("A\\B( x y )");
        ImportBy(QString("ImportDir=cd ") + arguments);
        EXPECT_EQ(Outline(), outline) << arguments;
        EXPECT_TRUE(Unsaved);
    }
}

TEST_F(DirImport, CommandLineFaultsAddNothing) {
    Build("A( a )");
    const std::pair<const char*, const char*> cases[] = {
        {"ImportDir=DVD", "DVD\" konnte nicht importiert werden"},
        {"ImportDir=CD FilePathField=Weg", "\"FilePathField\" verweist auf das nicht existierende Feld \"Weg\""},
        {"ImportDir=CD InsertAtNode=A\\b", "\"A\\b\" existiert nicht im Inhaltsbaum"},
        {"ImportDir=CD\\Setup\\Tools Extensions=*.txt", "keine Dateien zum Importieren"},
    };
    for (const auto& [arguments, message] : cases) {
        const TScriptedMessages messages;
        ImportBy(arguments);
        EXPECT_THAT(messages.Texts(), ElementsAre(HasText(message)));
    }
    EXPECT_EQ(Outline(), "A( a )");
    EXPECT_FALSE(Unsaved);
}

TEST_F(DirImport, NeverFollowsALinkOutOfTheProject) {
    const TTempDir outside;
    outside.Write("secret.txt");
    ASSERT_TRUE(QFile::link(outside.Path(), Dir / "CD/Link"));
    ImportBy("ImportDir=CD FileField=Titel UseSubDirs");
    EXPECT_FALSE(Node("secret.txt"));
}

TEST_F(DirImport, DialogImportsTheSelectionAndKeepsItsOptions) {
    Build("a z");
    Select("a");
    const TScriptedMessages messages;
    RunDialog("acImportDir", [&](QDialog& dialog) {
        dialog.accept();
        auto& files = Named<TFileList>(dialog);
        files.Select({Dir / "CD"});
        emit files.OnDblClick();
        files.Select({Dir / "CD/Setup"});
        Named<QComboBox>(dialog, "cbExtensions").setEditText("*.txt; *.exe");
        Click(dialog, "cbRemoveExt");
        dialog.accept();
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Es konnte nichts importiert werden")));
    EXPECT_EQ(Outline(), "a Setup( b.exe Tools( t.exe ) ) z");
    EXPECT_EQ(Column("PfadDatei"), ",,CD\\Setup\\b.exe,,CD\\Setup\\Tools\\t.exe,");

    RunDialog("acImportDir", [](QDialog& dialog) {
        EXPECT_EQ(Named<QComboBox>(dialog, "cbExtensions").currentText(), "*.txt; *.exe");
        EXPECT_FALSE(Named<QCheckBox>(dialog, "cbRemoveExt").isChecked());
    });
}

} // namespace
