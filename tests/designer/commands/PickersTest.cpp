#include "designer/commands/Pickers.h"

#include "components/properties/PropStr.h"
#include "menu/controls/QivTabSheet.h"
#include "menu/objects/JixPageControl.h"
#include "menu/objects/JixPanel.h"
#include "project/EditorContext.h"
#include "project/ProjectFiles.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"
#include "support/Widgets.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

QStringList Column(const QAbstractItemView& view, int column = 0) {
    QStringList texts;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        texts += view.model()->index(row, column).data().toString();
    return texts;
}

void PushOnPickList(int index) {
    OnNextDialog([index](QDialog& list) { list.findChildren<QPushButton*>().at(index)->click(); });
}

class Pickers : public testing::Test {
protected:
    void SetUp() override { NewProject(Context.Project, Dir / "Demo/Demo.jix", Context.IniName(), {}); }

    template <typename T>
    T& AddObject(const QString& name) {
        auto* object = new T(Context.Project.Design.pEdMain());
        object->SetOwner(Context.Project.Design.pEdWindow());
        object->SetName("JixO_" + name);
        return *object;
    }

    /// "(abgebrochen)" for no answer.
    QString Pick(TJixCommand command, int paramNr, const QString& value = {}) {
        Info.JixCommand = command;
        return TPickers(Context, Row).RequestProp(Info, paramNr, value).value_or("(abgebrochen)");
    }

    TTempDir Dir;
    TEditorContext Context;
    TPropStr Row{"Text"};
    TJixInfo Info;
};

} // namespace

TEST_F(Pickers, ListTheObjectsOfTheCommandsKind) {
    AddObject<TJixPanel>("Video");
    AddObject<TJixPanel>("anzeige");
    AddObject<TJixPageControl>("Seiten1");
    for (const auto& [value, chosen] : {std::pair("video", "Video"), std::pair("Gelöscht", "")}) {
        OnNextDialog([](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Tafel-Objekt wählen");
            EXPECT_THAT(Column(Named<QListWidget>(dialog)), ElementsAre("(keins)", "anzeige", "Video"));
            dialog.accept();
        });
        EXPECT_EQ(Pick(coVideoPlay, 1, value), chosen);
    }
    OnNextDialog(&QDialog::reject);
    EXPECT_EQ(Pick(coShowPage, 1, "Seiten1"), "(abgebrochen)");
}

TEST_F(Pickers, OfferPagesOnlyOfAPageObject) {
    AddObject<TJixPanel>("Tafel1");
    auto& pages = AddObject<TJixPageControl>("Seiten1");
    pages.PageAdd("Eins");
    pages.PageAdd("Zwei");

    const TScriptedMessages messages;
    for (const char* name : {"", "Seiten2", "Tafel1"}) {
        Info.JixParam1 = name;
        EXPECT_EQ(Pick(coShowPage, 2), "(abgebrochen)");
    }
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("zunächst die Eigenschaft \"Seiten-Objekt\""),
                            HasText("\"Seiten2\" existiert nicht"), HasText("\"Tafel1\" ist kein Seiten-Objekt")));

    Info.JixParam1 = "Seiten1:1";
    for (const auto& [value, chosen] : {std::pair("2", "2"), std::pair("-1", ""), std::pair("3", "")}) {
        OnNextDialog(&QDialog::accept);
        EXPECT_EQ(Pick(coShowPage, 2, value), chosen);
    }
}

TEST_F(Pickers, ListMenusByNameAndAgainAfterEditing) {
    TMenuList& menus = Context.Project.Menus;
    menus.Clear();
    for (const char* name : {"b", "a", "A"})
        menus.GetItem(menus.Add(std::make_unique<TQivMenu>()))->Name = name;

    OnNextDialog([](QDialog& chooser) {
        EXPECT_THAT(Column(Named<QTreeWidget>(chooser), 1), ElementsAre("", "A", "a", "b"));
        OnNextDialog([](QDialog& editor) {
            Named<QLineEdit>(editor, "eMenuName").setText("B2");
            Named<QLineEdit>(editor, "eMenuCaption").setText("Neu");
            Named<QPushButton>(editor, "btnMenuPost").click();
            editor.accept();
        });
        Named<QPushButton>(chooser, "btnEdit").click();
        EXPECT_THAT(Column(Named<QTreeWidget>(chooser), 1), ElementsAre("", "A", "B2", "a", "b"));
        chooser.accept();
    });
    EXPECT_EQ(Pick(coPopupMenu, 1, "B"), "b");
}

TEST_F(Pickers, PutAConstantInPlaceOfTheFirstFolder) {
    const QString cases[][2] = {{"?DESKTOP\\Bilder\\x.png", "?TEMP\\Bilder\\x.png"},
                                {"Programme", "?TEMP\\Programme"},
                                {"C:\\Spiele", "?TEMP\\Spiele"},
                                {"?DESKTOP", "?TEMP"}};
    for (const auto& [before, after] : cases) {
        OnNextDialog([](QDialog& dialog) {
            auto& insert = Named<QPushButton>(dialog, "btnInsert");
            EXPECT_FALSE(insert.isEnabled());
            auto& list = Named<QTreeWidget>(dialog);
            list.setCurrentItem(list.findItems("Temporäre Dateien", Qt::MatchExactly, 1).value(0));
            insert.click();
            dialog.accept();
        });
        EXPECT_EQ(Pick(coCopyFiles, 4, before), after);
    }
}

TEST_F(Pickers, GiveFilesAndFoldersInsideTheProjectOnly) {
    const QString file = Dir.Write("Demo/Daten/a.txt");
    const TScriptedFiles files({Dir / "Demo", Dir / "Demo/../Demo2", Dir / "Demo/Daten", file});
    const TScriptedMessages messages;
    EXPECT_EQ(Pick(coBrowse, 1, "?cd"), "?CD");
    EXPECT_EQ(files.Offered[0], "");
    PushOnPickList(1);
    EXPECT_EQ(Pick(coCopyFiles, 1), "Daten");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("im Projektpfad")));
    PushOnPickList(0);
    EXPECT_EQ(Pick(coWebNavigate, 2), "Daten\\a.txt");
    EXPECT_EQ(Pick(coBrowse, 1), "(abgebrochen)");
}

TEST_F(Pickers, KeepThePickListOnTheScreen) {
    const QRect area = Row.screen()->availableGeometry();
    Row.setGeometry(area.right() - 200, area.bottom() - 20, 200, 20);
    OnNextDialog([area](QDialog& list) {
        EXPECT_TRUE(area.contains(list.geometry()));
        list.reject();
    });
    EXPECT_EQ(Pick(coVideoPlay, 3), "(abgebrochen)");
    PushOnPickList(1);
    EXPECT_EQ(Pick(coVideoPlay, 3), "Nein");
}

TEST_F(Pickers, HandTextsAndColoursBackInTheirStoredForm) {
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Texteditor - Text");
        Named<QPlainTextEdit>(dialog).insertPlainText("\ndrei");
        dialog.accept();
    });
    EXPECT_EQ(Pick(coMsg, 1, "1\u00A0€\r\nzwei"), "1\u00A0€\r\nzwei\r\ndrei");
    OnNextDialog(&QDialog::accept);
    EXPECT_EQ(Pick(coViewImg, 3, "ff8000"), "FF8000");
    EXPECT_EQ(Pick(coMsg, 4, "400x300"), "400x300");
}
