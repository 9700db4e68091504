#include "designer/dialogs/MenuEditorDlg.h"

#include "RecordListDriver.h"
#include "components/properties/PropList.h"
#include "components/properties/PropStr.h"
#include "project/EditorContext.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QTest>

namespace {

class MenuEditor : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Datei", "Hilfe"}) {
            TQivMenu& menu = *Menus.GetItem(Menus.Add(std::make_unique<TQivMenu>()));
            menu.Name = menu.Caption = name;
            menu.MainMenu = true;
        }
        for (const char* caption : {"Kopieren", "Ende"})
            Entries().GetItem(Entries().Add(std::make_unique<TQivMenuEntry>()))->Caption = caption;
        Entries().GetItem(0)->JixInfo.JixCommand = coCopyFiles;
        Entries().GetItem(0)->JixInfo.JixParam4 = "?DESKTOP";
        QObject::connect(&Context.Project, &TProject::OnNotSaved, [this] { NotSaved = true; });
    }

    TMenuEntryList& Entries(int menu = 0) const { return Menus.GetItem(menu)->Items; }

    /// Ends with OK, unless `work` has closed the editor.
    bool Edit(const std::function<void(QDialog&, const TRecordListDriver&)>& work) {
        OnNextDialog([&](QDialog& editor) {
            work(editor, TRecordListDriver(editor));
            if (editor.isVisible())
                editor.accept();
        });
        return ShowMenuEditor(Context, nullptr);
    }

    TEditorContext Context;
    TMenuList& Menus = Context.Project.Menus;
    bool NotSaved = false;
};

QStringList PreviewOf(const QDialog& editor) {
    QStringList captions;
    for (const QAction* item : Named<QMenuBar>(editor).actions())
        captions += item->text();
    return captions;
}

} // namespace

TEST_F(MenuEditor, LookingAroundChangesNothing) {
    const TScriptedMessages messages;
    EXPECT_FALSE(Edit([](QDialog& editor, const TRecordListDriver& user) {
        user.Click("btnPreview");
        user.Select("lvMenu", 0);
        const auto& param4 = Named<TPropStr>(editor, "ptMenParam4");
        user.Select("lvMenuEntry", 0);
        EXPECT_EQ(param4.Caption() + u'=' + param4.Value(), "Zielordner=?DESKTOP");
        EXPECT_TRUE(param4.RequestField);
        user.Select("lvMenuEntry", 1);
        EXPECT_EQ(param4.Caption() + u'=' + param4.Value(), "(nicht verwendet)=");
        EXPECT_FALSE(param4.RequestField);
        user.Select("lvMenu", 1);
        user.Click("btnPreview");
    }));
    EXPECT_FALSE(NotSaved);
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("kein Menü ausgewählt"), HasText("keine Menüpunkte")));
}

TEST_F(MenuEditor, APendingEntryGoesToItsOwnMenuWhenAnotherIsSelected) {
    const TScriptedMessages messages({mrYes, mrYes});
    EXPECT_TRUE(Edit([](QDialog& editor, const TRecordListDriver& user) {
        user.Select("lvMenu", 1);
        QTest::keyClick(&user.Field("eMenuEntryHotkey"), Qt::Key_S, Qt::ControlModifier);
        auto& command = Named<TPropList>(editor, "ptMenAction");
        command.SetValueEnumName("coUrl");
        command.ChangedByUser();
        Named<TPropStr>(editor, "ptMenParam1").SetValue("example.org");

        user.Select("lvMenu", 0);
        EXPECT_EQ(ListViewFirstSelected(user.List("lvMenu")), 1) << "the entry lacks a caption";
        user.Field("eMenuEntryCaptionField").setText("Titel");
        user.Select("lvMenu", 0);
        EXPECT_EQ(user.List("lvMenuEntry").topLevelItemCount(), 2);
    }));
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("speichern?"), HasText("mindestens eins"), HasText("\"Titel\" speichern?")));
    EXPECT_TRUE(NotSaved);
    ASSERT_EQ(Entries(1).Count(), 1);
    const TQivMenuEntry& entry = *Entries(1).GetItem(0);
    EXPECT_EQ(entry.Hotkey, 16467);
    EXPECT_EQ(entry.JixInfo.JixCommand, coUrl);
    EXPECT_EQ(entry.JixInfo.JixParam1, "example.org");
}

TEST_F(MenuEditor, MovesChecksAndDeletesInStepWithThePreview) {
    const TScriptedMessages messages({mrYes, mrYes});
    EXPECT_TRUE(Edit([](QDialog& editor, const TRecordListDriver& user) {
        user.Select("lvMenu", 0);
        user.Click("btnMenuDown");
        EXPECT_THAT(PreviewOf(editor), ElementsAre("Hilfe", "Datei"));
        user.List("lvMenu").topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        EXPECT_THAT(PreviewOf(editor), ElementsAre("Hilfe"));
        EXPECT_FALSE(Named<QCheckBox>(editor, "cbMainMenu").isChecked());

        user.Select("lvMenuEntry", 1);
        user.Click("btnMenuEntryUp");
        user.Click("btnMenuEntryDel");
        user.Select("lvMenu", 0);
        user.Click("btnMenuDel");
    }));
    EXPECT_THAT(messages.Texts(), ElementsAre("Menüpunkt \"Ende\" löschen?", "Menü \"Hilfe\" löschen?"));
    ASSERT_EQ(Menus.Count(), 1);
    EXPECT_FALSE(Menus.GetItem(0)->MainMenu);
    ASSERT_EQ(Entries().Count(), 1);
    EXPECT_EQ(Entries().GetItem(0)->Caption, "Kopieren");
}

TEST_F(MenuEditor, AsksBeforeDiscardingChanges) {
    const TScriptedMessages messages({mrNo, mrYes});
    EXPECT_FALSE(Edit([](QDialog& editor, const TRecordListDriver& user) {
        user.Field("eMenuCaption").setText("Extras");
        user.Click("btnMenuPost");
        user.Field("eMenuName").setText("Extras");
        user.Click("btnMenuPost");
        editor.reject();
        EXPECT_TRUE(editor.isVisible());
        editor.reject();
    }));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Feld \"Name\""), HasText("verwerfen?"), HasText("verwerfen?")));
    EXPECT_EQ(Menus.Count(), 2);
}
