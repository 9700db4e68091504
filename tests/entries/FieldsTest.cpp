#include "OpenEntries.h"

#include "components/lists/ListViewEdit.h"
#include "components/lists/ListViewSorter.h"
#include "entries/fields/FelderDlg.h"
#include "entries/fields/FieldChooseDlg.h"
#include "foundation/widgets/ListViews.h"
#include "support/Widgets.h"

#include <QListWidget>

using Fields = TOpenEntries;

namespace {

/// Works the field definitions dialog as the author does.
struct TAuthor {
    void Settle() const {
        ASSERT_TRUE(Eventually([this] { return !Dialog.findChild<TListViewEdit*>()->IsLoadPending(); }));
    }
    void Click(const char* button) const {
        Named<QAbstractButton>(Dialog, button).click();
        Settle();
    }
    void Choose(const QString& name) const {
        auto& list = Named<QTreeWidget>(Dialog, "lvFields");
        ListViewSelectItem(list, ListViewIndexOfSubItem(list, name, 0));
        Settle();
    }
    void Fill(const char* input, const QString& text) const { Named<QLineEdit>(Dialog, input).setText(text); }
    void Post(const QString& caption, const QString& name) const {
        Fill("eFieldCaption", caption);
        Fill("eFieldName", name);
        Click("btnPost");
    }

    QDialog& Dialog;
};

} // namespace

TEST_F(Fields, ValuesFollowTheirFieldsThroughDeletingAddingAndSorting) {
    Build("a");
    for (const auto& field : Project.Fields)
        Node("a")->Data.FieldsData[field->DataIdx] = field->Name + "!";
    Select("a");
    Type("Platz", "pending");

    const TScriptedMessages messages({mrYes, mrYes, mrYes, mrYes, mrAbort, mrYes});
    OnNextDialog([](QDialog& dialog) {
        const TAuthor author{dialog};
        for (const char* name : {"BeschrKurz", "StartSchalter"}) {
            author.Choose(name);
            author.Click("btnDelete");
        }
        author.Click("btnDefaultFields");
        author.Click("btnDefaultFields");
        author.Click("btnNew");
        author.Post("Zuerst", "AAA");
        dialog.findChild<TListViewSorter*>()->Sort(1);
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.accept();
    });
    Run("acShowFelderEdit");

    ASSERT_EQ(Project.Fields.Count(), 15);
    EXPECT_THAT(Node("a")->Data.FieldsData, SizeIs(15));
    EXPECT_EQ(Input("AAA").pos(), QPoint());
    for (const auto& field : Project.Fields) {
        const bool isNew = QStringList{"AAA", "BeschrKurz", "StartSchalter"}.contains(field->Name);
        EXPECT_EQ(Column(field->Name), isNew ? "" : field->Name == "Platz" ? "pending" : field->Name + "!");
    }
}

TEST_F(Fields, StayAsTheyAreAfterNoOrCancel) {
    const TScriptedMessages messages({mrNo, mrNo, mrYes});
    for (const bool ok : {true, false}) {
        OnNextDialog([ok](QDialog& dialog) {
            TAuthor{dialog}.Click("btnFieldDown");
            if (ok)
                return dialog.accept();
            dialog.reject();
            EXPECT_TRUE(dialog.isVisible());
            dialog.reject();
        });
        Run("acShowFelderEdit");
        EXPECT_EQ(Project.Fields.IndexOfName("Titel"), 0);
    }
    EXPECT_FALSE(Unsaved);
}

TEST_F(Fields, DialogStaysShutWhileAnEditIsKept) {
    Run("acAutoPost");
    Type("Platz", "x");
    const TScriptedMessages messages({mrNo});
    Run("acShowFelderEdit");
    EXPECT_THAT(messages.Texts(), ElementsAre("Alle Änderungen am Eintrag \"Neuer Eintrag\" verwerfen?",
                                              HasText("Felder können nicht übernommen werden")));
    EXPECT_TRUE(IsEnabled("acPost"));
}

TEST_F(Fields, DialogRefusesWhatWouldBreakTheProject) {
    const QString cases[][4] = {
        {"Titel", "Name", "Titel", "ist ein Systemfeld und kann nicht geändert werden!"},
        {"Platz", "", "Platz", "Bitte füllen Sie die Felder"},
        {"Platz", "BILD", "Platz", "Die Beschriftung \"BILD\" ist bereits vergeben.\r\nWählen"},
        {"Platz", "Größe", "a rät", "Der Name \"art\" ist bereits vergeben."},
    };
    for (const auto& [row, caption, name, error] : cases) {
        SCOPED_TRACE(error);
        TFelderDlg dialog(Project.Fields);
        const TScriptedMessages messages;
        TAuthor{dialog}.Choose(row);
        TAuthor{dialog}.Post(caption, name);
        EXPECT_THAT(messages.Texts(), Contains(HasText(error)));
        EXPECT_EQ(dialog.Fields().IndexOfCaption(caption), Project.Fields.IndexOfCaption(caption));
    }

    TFelderDlg dialog(Project.Fields);
    const TScriptedMessages messages;
    TAuthor{dialog}.Choose("Icon");
    TAuthor{dialog}.Click("btnDelete");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("kann nicht gelöscht werden")));
    EXPECT_TRUE(dialog.Fields().HasField("Icon"));
}

TEST_F(Fields, PossibleValuesAreEditedWithTheirField) {
    TFelderDlg dialog(Project.Fields);
    const TAuthor author{dialog};
    const TScriptedMessages messages({mrYes, mrYes});
    author.Choose("Art");
    for (const char* value : {"Demo", "Beta"}) {
        author.Fill("eFieldPosiValAdd", value);
        author.Click("btnValueAdd");
    }
    Named<QListWidget>(dialog, "lbFieldPosiVal").setCurrentRow(1);
    author.Click("btnValueDelete");
    author.Click("btnValueDown");
    author.Choose("Platz");

    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("\"Demo\" existiert bereits."), "\"Freeware\" löschen?",
                                              "Möchten Sie das geänderte Feld \"Art\" speichern?"));
    EXPECT_THAT(dialog.Fields().GetItem(Project.Fields.IndexOfName("Art"))->Values,
                ElementsAre("Shareware", "Demo", "Vollversion", "Beta"));
    EXPECT_FALSE(Named<QListWidget>(dialog, "lbFieldPosiVal").isEnabled());
}

TEST_F(Fields, ChooserWarnsOfAMissingFieldAndRemembersItsOrder) {
    OnNextDialog([](QDialog& dialog) {
        EXPECT_TRUE(Named<QWidget>(dialog, "pFieldMissing").isVisible());
        EXPECT_EQ(Named<QLabel>(dialog, "lChoice").text(),
                  "Ausgewähltes Feld \"Weg\" einlesen\nin Eigenschaft \"Text\"");
        ListViewSelectItem(Named<QTreeWidget>(dialog, "lvFields"), 0);
        dialog.findChild<TListViewSorter*>()->Sort(1, sdDescending);
        dialog.accept();
    });
    EXPECT_EQ(ChooseField(Context, "Weg", "Text feld"), QString());

    OnNextDialog([](QDialog& dialog) {
        EXPECT_FALSE(Named<QWidget>(dialog, "pFieldMissing").isVisible());
        EXPECT_EQ(ListViewFirstSelected(Named<QTreeWidget>(dialog, "lvFields")), 1);
        dialog.accept();
    });
    EXPECT_EQ(ChooseField(Context, "Titel", "Text"), std::nullopt);
}
