#include "SampleTree.h"
#include "foundation/text/Params.h"
#include "menu/model/ProjectReader.h"
#include "menu/model/ProjectWriter.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/components/WinControl.h"
#include "toolkit/zip/ZipReader.h"
#include "toolkit/zip/ZipWriter.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

class ProjectFile : public testing::Test {
protected:
    ProjectFile() {
        RegisterControlClass<TWinControl>();
        Written.ProjectID = "ID";
        Written.Fields.Add(std::make_unique<TJixField>(TJixField{.FieldType = cftTreeIcon, .DataIdx = 0}));
        Written.ProjectSettings.WriteString("Generator", "not saved");
        Written.ProjectSettings.WriteInteger(DefNodeImgIdxEntryKey, 2);
        Written.DesignSettings.WriteInteger("Width", 640);
        Written.LngFiles.Add("0400", "German.tra");
        Written.Menus.Add(std::make_unique<TQivMenu>(TQivMenu{.Name = "Popup"}));
        for (const Qt::GlobalColor color : {Qt::red, Qt::green, Qt::blue}) {
            QImage icon = FilledImage({16, 16}, color);
            icon.setPixelColor(0, 0, Qt::white);
            Written.TreeIcons.AddMasked(icon, clWhite);
        }
    }

    void Save(const QString& password = {}) {
        TContentTree tree;
        FillTree(tree, u"A(bc)d");
        tree.Last()->Data.ImageIndex = -1;
        SaveProjectFile(File, Written, tree, PageObjects, password);
    }

    /// Saves the project, and then again with the members that `change` leaves.
    void SaveChanged(const std::function<void(QMap<QString, QByteArray>& members)>& change) {
        Save();
        QMap<QString, QByteArray> members;
        for (TZipReader reader(File); const TZipMember& member : reader.Members())
            members[member.Name] = reader.Read(member.Name);
        change(members);
        TZipWriter writer;
        for (const QString& name : members.keys())
            writer.AddBytes(name, members[name]);
        writer.Write(File);
    }

    void SaveWithXmlChanged(const QByteArray& before, const QByteArray& after) {
        SaveChanged([&](auto& members) { members["Main.xml"].replace(before, after); });
    }

    TProjectLoadResult Load() { return LoadProjectFile(File, Read, Options); }

    /// Answers the prompts one after the other, and notes for each whether it calls the password wrong.
    void Type(QStringList passwords) {
        OnNextDialog([this, passwords](QDialog& prompt) mutable {
            SaidWrong += prompt.findChild<QLabel*>("lFalsch")->isVisible();
            prompt.findChild<QLineEdit*>()->setText(passwords.takeFirst());
            prompt.accept();
            if (!passwords.isEmpty())
                Type(passwords);
        });
    }

    const QByteArray PageObjects = ComponentTextToStream(u"object pEdMain: TWinControl\nWidth = 77\nend");
    TTempDir Folder;
    QString File = Folder / "menu.jix";
    TMenuProject Written;
    TMenuProject Read;
    TContentTree Tree;
    QWidget Window;
    TProjectLoadOptions Options{.Tree = &Tree, .ComponentOwner = &Window, .ComponentParent = &Window};
    QScopedValueRollback<QStringList> Arguments{Params(), {"Pass=given"}};
    QList<bool> SaidWrong;
};

} // namespace

TEST_F(ProjectFile, EverythingComesBackAndAPlainFileIgnoresThePassArgument) {
    Save();
    const TProjectLoadResult result = Load();
    EXPECT_TRUE(result.Recognised && result.PasswordChecked);
    EXPECT_EQ(result.Version, 7);
    EXPECT_EQ(result.DesVersion, 4);
    EXPECT_EQ(result.Password, "");
    EXPECT_EQ(result.DefaultImages.Category, 1);

    EXPECT_EQ(Read.ProjectID, "ID");
    EXPECT_THAT(Read.ProjectSettings.ReadKeys(), ElementsAre("DefNodeImgIdxEntry"));
    EXPECT_EQ(Read.DesignSettings.ReadInteger("Width", 0), 640);
    EXPECT_THAT(Read.LngFiles.Values(), ElementsAre("German.tra"));
    EXPECT_TRUE(Read.Menus.FindMenu("Popup"));
    EXPECT_EQ(Read.TreeIcons.Image(2).pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(Read.TreeIcons.Image(2).pixelColor(1, 0), QColor(Qt::blue));
    EXPECT_EQ(FindComponent(&Window, "pEdMain")->Width(), 77);
    EXPECT_EQ(OutlineOf(Tree), "A(bc)d");
    EXPECT_THAT(Tree.Last()->Data.FieldsData, ElementsAre("3"));
}

TEST_F(ProjectFile, TellsItsStepsInOrderAndFillsTheTreeThatTheDesignNames) {
    QStringList steps;
    TContentTree treeOfDesign;
    Options.OnProgress = [&](int percent) { steps += QString::number(percent); };
    Options.OnBeforeLoad = [&](const QString&) { steps += "project"; };
    Options.OnBeforeLoadDesign = [&] { steps += "design"; };
    Options.ComponentHooks.OnComponentRead = [&](TControl& control) { steps += control.Name(); };
    Options.OnDesignLoaded = [&](TContentTree*& tree) { tree = &treeOfDesign; };
    QObject::connect(&treeOfDesign, &TContentTree::OnLoadStart,
                     [&](qint64 nodes) { steps += "of" + QString::number(nodes); });
    QObject::connect(&treeOfDesign, &TContentTree::OnLoadProgress,
                     [&](qint64 read) { steps += QString::number(read); });
    Save();
    Load();
    EXPECT_EQ(steps.join(' '), "5 10 30 40 project 50 55 60 62 design pEdMain 75 of4 1 2 3 4 95");
    EXPECT_EQ(treeOfDesign.EntryCount(), 3);
    EXPECT_EQ(Tree.EntryCount(), 0);
}

TEST_F(ProjectFile, TheRightPassArgumentNeedsNoPrompt) {
    Save("given");
    EXPECT_THAT(TZipReader(File).Members(), testing::Each(testing::Field(&TZipMember::Encrypted, true)));
    EXPECT_EQ(Load().Password, "given");
    EXPECT_EQ(Read.TreeIcons.Count(), 3);
}

TEST_F(ProjectFile, OnlyLaterPromptsCallThePasswordWrong) {
    Save("Größe");
    Type({"wrong", "", "Größe"});
    EXPECT_EQ(Load().Password, "Größe");
    EXPECT_THAT(SaidWrong, ElementsAre(false, true, true));

    OnNextDialog([](QDialog& prompt) { prompt.reject(); });
    EXPECT_THROW(Load(), EInvalidPassword);
}

TEST_F(ProjectFile, ADesignFileIsNoProject) {
    SaveDesignFile(File, Written.DesignSettings, PageObjects);
    EXPECT_FALSE(Load().Recognised);

    Read.TreeIcons = Written.TreeIcons;
    Read.ProjectID = "kept";
    Options.DesignOnly = true;
    const TProjectLoadResult result = Load();
    EXPECT_TRUE(result.Recognised && !result.PasswordChecked);
    EXPECT_EQ(result.Version, -1);
    EXPECT_EQ(result.DesVersion, 4);
    EXPECT_TRUE(FindComponent(&Window, "pEdMain"));
    EXPECT_EQ(Read.TreeIcons.Count(), 3);
    EXPECT_EQ(Read.ProjectID, "kept");
}

TEST_F(ProjectFile, OtherVersionsAndRootsAreReportedAndNotRead) {
    SaveChanged([](auto& members) { members.remove("Main.xml"); });
    EXPECT_EQ(Load().Version, -1);
    SaveWithXmlChanged("VantreloLumid", "Other");
    EXPECT_EQ(Load().Version, -1);
    SaveWithXmlChanged("<Version>7", "<Version>8");
    EXPECT_EQ(Load().Version, 8);
    EXPECT_EQ(Read.Fields.Count(), 0);

    SaveWithXmlChanged("<Version>4", "<Version>3");
    const TProjectLoadResult result = Load();
    EXPECT_TRUE(result.Recognised);
    EXPECT_EQ(result.DesVersion, 3);
    EXPECT_THAT(ComponentsOf(&Window), IsEmpty());
    EXPECT_EQ(Tree.EntryCount(), 3);
}

TEST_F(ProjectFile, AProjectWithoutAnIdGetsOne) {
    Written.ProjectID.clear();
    Save();
    Load();
    EXPECT_THAT(Read.ProjectID, MatchesPattern("[0-9A-F-]{36}"));
}

TEST_F(ProjectFile, BrokenIconsAreSkippedAndAGapEndsThem) {
    SaveChanged([](auto& members) {
        members["TreeIcons/4.bmp"] = members["TreeIcons/2.bmp"];
        members["TreeIcons/4Mask.bmp"] = members.take("TreeIcons/0Mask.bmp");
        members["TreeIcons/1.bmp"] = "BM broken";
    });
    Load();
    ASSERT_EQ(Read.TreeIcons.Count(), 1);
    EXPECT_EQ(Read.TreeIcons.Image(0).pixelColor(1, 0), QColor(Qt::blue));
}

TEST_F(ProjectFile, DamageThrows) {
    SaveChanged([](auto& members) { members.remove("GuiBin.dat"); });
    EXPECT_THROW(Load(), EZipError);
    SaveChanged([](auto& members) { members["GuiBin.dat"].chop(5); });
    EXPECT_THROW(Load(), EReadError);
    SaveChanged([](auto& members) { members["Main.xml"].chop(50); });
    EXPECT_THROW(Load(), EReadError);
    Folder.Write("menu.jix", Folder.Read("menu.jix").chopped(30));
    EXPECT_THROW(Load(), EZipError);
}
