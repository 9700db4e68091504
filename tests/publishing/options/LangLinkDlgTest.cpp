#include "publishing/options/LangLinkDlg.h"

#include "foundation/widgets/ListViews.h"
#include "project/Languages.h"
#include "toolkit/io/Files.h"

#include "OptionsFixture.h"
#include "support/FakePrograms.h"
#include "support/ScriptedFiles.h"

#include <QLabel>

namespace {

/// The dialog on three languages.
class LanguageLinks : public TOptionsTest {
protected:
    void Choose(const QString& menuItem) {
        for (QAction* action : Dialog.findChildren<QAction*>()) {
            if (action->text().startsWith(menuItem))
                action->trigger();
        }
    }

    TLangLinkDlg Dialog{Context.Paths, {{"0407", "German.tra"}, {"0409", ""}, {"040c", ""}}};
    QTreeWidget& List = Find<QTreeWidget>(Dialog, "lvLng");
    QLineEdit& File = Find<QLineEdit>(Dialog, "eLngFile");
};

} // namespace

TEST_F(LanguageLinks, FilterByCodeNameOrFile) {
    for (const auto& [filter, code] : {std::pair{"40C", "040c"}, {"engl", "0409"}, {".TRA", "0407"}}) {
        Dialog.SetFilter(filter);
        EXPECT_THAT(ListViewToStrings(List), ElementsAre(HasText(code)));
    }
}

TEST_F(LanguageLinks, StoreAPendingNameInTheRowsThatItWasTypedFor) {
    List.selectAll();
    EXPECT_EQ(Find<QLabel>(Dialog, "lLngFile").text(), "Sprachdatei für 3 Sprachen");
    File.setText("Alle.tra");
    List.setCurrentItem(List.topLevelItem(1), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    File.setText("Zwei.tra");
    Dialog.SetFilter("040c");
    EXPECT_FALSE(File.isEnabled());
    ListViewSelectItem(List, 0);

    const TScriptedMessages messages({mrYes});
    File.setText("Falsch.tra");
    Click(Dialog, "btnDiscard");
    EXPECT_EQ(File.text(), "Alle.tra");
    File.setText("Drei.tra");
    Dialog.accept();
    EXPECT_THAT(Dialog.LngFiles().Values(), ElementsAre("Alle.tra", "Zwei.tra", "Drei.tra"));
}

TEST_F(LanguageLinks, AskBeforeChangesAreLost) {
    Dialog.reject();
    Dialog.show();
    ListViewSelectItem(List, 0);
    File.clear();
    Click(Dialog, "btnPost");
    const TScriptedMessages messages({mrNo, mrYes});
    EXPECT_FALSE(Dialog.close());
    EXPECT_TRUE(Dialog.close());
}

TEST_F(LanguageLinks, TakeAndEditOnlyFilesOfTheTranslationsFolder) {
    const TFakePrograms programs;
    programs.Add("VantreloTRA");
    const QString own = QDir(Context.Paths.TranslationsDir()).filePath("Mein Text.tra");
    WriteFileBytes(own, {});
    const TScriptedFiles files({Dir.Write("Fremd.tra"), own});
    const TScriptedMessages messages({mrNo});
    ListViewSelectItem(List, 0);
    Click(Dialog, "btnLngFile");
    Click(Dialog, "btnEditLngFile");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("nicht zugewiesen"), HasText("German.tra\" existiert nicht.")));

    Click(Dialog, "btnLngFile");
    EXPECT_EQ(File.text(), "Mein Text.tra");
    Click(Dialog, "btnEditLngFile");
    EXPECT_TRUE(Eventually([&] { return programs.Calls("VantreloTRA") == QList<QStringList>{{own}}; }));
}

TEST_F(LanguageLinks, TravelThroughFilesAndBecomeTheDefault) {
    const TScriptedFiles files({Dir / "Map.ini", Dir / "Map.ini"});
    const TScriptedMessages messages({mrYes});
    Choose("Datei speichern");
    Choose("Datei öffnen");
    EXPECT_EQ(List.topLevelItemCount(), 144);
    Choose("Als Vorgabe");
    EXPECT_EQ(DefaultLngFiles(Context.IniName()).Values().filter("tra"), QStringList{"German.tra"});
}

TEST_F(LanguageLinks, ReachTheProjectOnOK) {
    OnNextDialog([](QDialog& dialog) {
        ListViewSelectItem(Find<QTreeWidget>(dialog, "lvLng"), 0);
        Find<QLineEdit>(dialog, "eLngFile").setText("French.tra");
        Click(dialog, "cbDontLangLink");
        EXPECT_FALSE(Find<QWidget>(dialog, "lvLng").isEnabled());
        dialog.accept();
    });
    Commands.ShowLangLinkDlg("040c");
    EXPECT_EQ(Project.LngFiles.GetValue("040c"), QString("French.tra"));
    EXPECT_TRUE(Project.ProjectSettings.ReadBool(DontLangLinkKey, false));
    EXPECT_TRUE(IsUnsaved());

    Project.Close();
    EXPECT_FALSE(Context.Actions["acLangLink"]->isEnabled());
}
