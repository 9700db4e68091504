#include "../RunningMenu.h"
#include "menu/controls/QivTabSheet.h"
#include "menu/model/RvfString.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixImage.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPageControl.h"
#include "support/Pictures.h"

#include <QTest>

namespace {

QString Rvf(const QString& text) {
    TRichDocument document;
    document.AppendPlainText(text);
    return document.ToRvf();
}

class EntryDisplay : public RunningMenu {
protected:
    EntryDisplay() { Objects = "object JixO_Baum: TJixTree end\n"; }

    QString MemoText(const QString& name) const { return Object<TJixMemo>(name).Document().PlainText(); }
};

} // namespace

TEST_F(EntryDisplay, FillsAndEnablesTheObjects) {
    AddField("Titel");
    AddField("Info", cftMemo);
    AddField("Datei", cftFile);
    AddNode("Eins", {"Von {jixtFirma}{jixtNichts}", ToRVFString(Rvf("Größer → €")), "Text.txt"});
    AddNode("Zwei", {"Zwei<br>Zeilen", "", ""});
    Write("Text.txt", "Aus der Datei");
    Write("Tags.ini", "[VantreloJixTags]\nFirma=Muster AG\n");
    Options.cbUseTagIni = true;
    Options.eTagIni = "Tags.ini";
    Objects += R"(
        object JixO_Titel: TJixLabel JixCaptionField = 'titel' end
        object JixO_Kurz: TJixLabel JixCaptionField = 'Info' JixInfo.JixToolTipShortField = 'Titel' end
        object JixO_Info: TJixMemo JixTextField = 'Info' end
        object JixO_Datei: TJixMemo JixTextFileField = 'Datei' end
        object JixO_Fest: TJixMemo JixTextFile = 'Text.txt' end
        object JixO_Start: TJixButton
          JixInfo.JixCommand = coExecute JixInfo.JixParamField1 = 'Datei' JixInfo.JixCursor = crHandPoint
        end)";
    Start();
    EXPECT_EQ(Object<TJixLabel>("Titel").Caption(), "Von Muster AG");
    EXPECT_EQ(Window->Menu().FocusedNode()->Data.FieldsData[0], "Von Muster AG");
    EXPECT_EQ(Object<TJixLabel>("Kurz").Caption(), "Größer → €");
    EXPECT_EQ(MemoText("Info"), "Größer → €");
    EXPECT_EQ(MemoText("Datei"), "Aus der Datei");
    EXPECT_TRUE(Object("Start").Enabled() && Object("Start").Cursor() == crHandPoint);

    Focus(1);
    EXPECT_EQ(Object("Kurz").Hint(), "Zwei\r\nZeilen");
    EXPECT_EQ(MemoText("Info") + MemoText("Datei"), "");
    EXPECT_EQ(MemoText("Fest"), "Aus der Datei");
    EXPECT_TRUE(!Object("Start").Enabled() && Object("Start").Cursor() == crDefault);
}

TEST_F(EntryDisplay, ShowsPicturesAndTreeIconsAndReportsThoseItCannot) {
    AddField("Bild", cftImage);
    AddField("Symbol", cftTreeIcon);
    for (const Qt::GlobalColor color : {Qt::green, Qt::blue})
        Project.TreeIcons.AddMasked(FilledImage({16, 16}, color), clNone);
    FilledImage({8, 8}, Qt::red).save(*this / "rot.png");
    Write("kaputt.png", "no picture");
    for (const char* file : {"ROT.png", "kaputt.png", "fehlt.png", ""})
        AddNode(file, {file, "2"});
    Objects += "object JixO_Bild: TJixImage JixImageField = 'Bild' JixInfo.JixCommand = coViewImg end\n"
               "object JixO_Symbol: TJixImage JixImageField = 'Symbol' end\n"
               "object JixO_Knopf: TJixButton JixGlyphField = 'Bild' end";
    Start();
    const auto& image = Object<TJixImage>("Bild");
    EXPECT_EQ(image.PictureOriginal().Image().pixelColor(4, 4), Qt::red);
    EXPECT_TRUE(image.Enabled() && !Object<TJixButton>("Knopf").Glyph().IsEmpty());
    EXPECT_EQ(Object<TJixImage>("Symbol").PictureOriginal().Image().pixelColor(4, 4), Qt::blue);

    const TScriptedMessages messages;
    for (const int node : {1, 2, 3}) {
        Focus(0);
        Focus(node);
        EXPECT_TRUE(image.IsEmpty() && !image.Enabled() && Object<TJixButton>("Knopf").Glyph().IsEmpty());
    }
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Bild-Objekt Bild, Datei \"" + *this / "kaputt.png\"\r\n"),
                                              HasText("Schalter-Objekt Knopf, Datei"),
                                              "Bilddatei \"" + *this / "fehlt.png\" wurde nicht gefunden!"));
}

TEST_F(EntryDisplay, MovesOnFromCategoriesThatMayNotBeSelected) {
    AddNode("a", {}, ntEntry, AddNode("A", {}, ntCategory));
    AddNode("b", {}, ntEntry, AddNode("B", {}, ntCategory));
    Objects = "object JixO_Baum: TJixTree SelCats = False CatStartState = cssOpened end";
    Start();
    EXPECT_EQ(FocusedCaption(), "a");

    TContentTreeView& view = Object<TJixTree>("Baum").View();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.Tree().index(1, 0)).center());
    EXPECT_EQ(FocusedCaption(), "b");
    EXPECT_TRUE(Eventually([&] { return view.SelectedNodes() == TNodeList{view.FocusedNode()}; }));
}

TEST_F(EntryDisplay, RunsTheScriptOfTheEntry) {
    // Per page: "A" active, "+" selectable, "d" disabled, "h" hidden.
    const std::pair<QList<QStringList>, QString> steps[] = {
        {{}, "+A+"},
        {{{"coPagesActivateTab", "S", "1"}, {"coPagesActivateTab", "S", "3"}, {"coPagesHideTab", "Fehlt", "1"}}, "++A"},
        {{{"coPagesHideTab", "S", "3,x,9"}, {"coPagesDisableTab", "S", "2"}}, "Adh"},
        {{{"coPagesActivateTab", "S", "3", "0"}, {"coPagesShowTab", "S", ""}}, "Ad+"},
        {{{"coPagesActivateTab", "S", "2"}, {"coPagesEnableTab", "S", "2"}}, "+A+"},
    };
    for (const auto& [rows, expected] : steps) {
        TStringTable& script = AddNode(expected)->Data.Script;
        for (const QStringList& row : rows)
            script.Add(row);
    }
    Params() = {"LngID=0809"};
    Objects += R"(object JixO_S: TJixPageControl
        object S1: TQivTabSheet Index = 0 end
        object S2: TQivTabSheet Index = 1 LanguageCodes = '0809' end
        object S3: TQivTabSheet Index = 2 end
      end)";
    Start();
    for (int node = 0; node < std::ssize(steps); ++node) {
        Focus(node);
        QString pages;
        for (const TQivTabSheet* page : Object<TJixPageControl>("S").GetPages())
            pages += page->IsActivePage() ? u'A' : !page->Visible() ? u'h' : page->TabEnabled() ? u'+' : u'd';
        EXPECT_EQ(pages, FocusedCaption());
    }
}

TEST_F(EntryDisplay, ShowsLongToolTipsInEachMode) {
    // What shows at the start, with the mouse on the button, off it, after a click and leaving, on a wrong field.
    const QString error = "FEHLER: ToolTip-Feld \"X\" existiert nicht!";
    const std::tuple<int, int, QStringList> cases[] = {
        {1, 0, {"", "Knopf", "Knopf", "Knopf", error}},
        {1, 1, {"Standard", "Knopf", "Standard", "Standard", error}},
        {1, 2, {"Standard", "Knopf", "Standard", "Knopf", error}},
        {0, 1, {"", "", "", "Knopf", "Knopf"}},
    };
    AddNode("Eintrag");
    Design.ptWndToolTipCtrl = "Tipp";
    Options.mToolTipStd = ToRVFString(Rvf("Standard"));
    Objects += "object JixO_Tipp: TJixMemo end object JixO_Falsch: TJixLabel JixInfo.JixToolTipField = 'X' end\n"
               "object JixO_Knopf: TJixButton JixInfo.JixToolTipLong = '" +
               Rvf("Knopf") + "' end";
    for (const auto& [onMove, standard, expected] : cases) {
        Options.rbShowToolTip = onMove;
        Options.rbShowStdToolTip = standard;
        Start();
        TControl& button = Object("Knopf");
        QStringList shown{MemoText("Tipp")};
        emit button.OnMouseEnter();
        shown += MemoText("Tipp");
        emit button.OnMouseLeave();
        shown += MemoText("Tipp");
        emit button.OnMouseEnter();
        button.Click();
        emit button.OnMouseLeave();
        shown += MemoText("Tipp");
        emit Object("Falsch").OnMouseEnter();
        EXPECT_EQ(shown << MemoText("Tipp"), expected);
    }
}
