#include "InspectorFixture.h"
#include "menu/controls/JixTree.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixImage.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPageControl.h"
#include "support/Pictures.h"
#include "toolkit/components/Properties.h"
#include "toolkit/text/Text.h"

#include <QPainter>

namespace {

using RowRules = TInspectorFixture;

/// A row and what it shows.
struct TShown {
    QString Row;
    QString Text;
};

} // namespace

TEST_F(RowRules, AChangeOffersToSetTheRowsWithoutWhichItHasNoEffect) {
    const struct {
        const char* NewObject;
        QList<TShown> Before;
        TShown Change;
        QList<TShown> Offered;
    } cases[] = {
        {"acNewLabel", {}, {"ptTxtColor", "112233"}, {{"ptTxtTrans", "Nein"}}},
        {"acNewLabel", {}, {"ptTxtHoverFontSize", "20"}, {{"ptTxtHover", "Ja"}}},
        {"acNewMemo", {}, {"ptMemLineSpacing", "150"}, {{"ptMemPlainText", "Ja"}}},
        {"acNewMemo", {{"ptMemBackgroundStyle", "Bild zentriert"}}, {"ptMemColor", "112233"}, {}},
        {"acNewCbx", {}, {"ptCbxColorArrow", "112233"}, {}},
        {"acNewCbx", {{"ptCbxStyle", "Normal"}}, {"ptCbxButtonWidth", "20"}, {{"ptCbxStyle", "Kombinationsfeld"}}},
        {"acNewBtn", {{"ptBtnAutoFocus", "Ja"}}, {"ptBtnColFocus", "112233"}, {{"ptBtnAutoFocus", "Nein"}}},
        {"acNewBtnImg",
         {{"ptBtnAutoDisable", "Ja"}},
         {"ptBtnColDisabled", "112233"},
         {{"ptBtnFillStyle", "Farbe"}, {"ptBtnAutoDisable", "Nein"}}},
        {"acNewBtn", {}, {"ptBtnImgBorderTop", "4"}, {{"ptBtnFillStyle", "Bild"}, {"ptBtnImgTile", "Ja"}}},
        {"acNewBtnImg", {}, {"ptBtnHover", "Ja"}, {{"ptBtnBorderStyle", "Einfach"}}},
        {"acNewBtnStd", {}, {"ptBtnFrameCol", "112233"}, {}},
        {"acNewBtn", {}, {"ptBtnFrameLightCol", "112233"}, {{"ptBtnBorderStyle", "3D"}}},
        {"acNewBtn", {}, {"ptBtnContentBorderLeft", "4"}, {{"ptBtnContentBorderUse", "Ja"}}},
        {"acNewBtn", {}, {"ptBtnTransparentColor", "112233"}, {{"ptBtnTransparentMode", "Farbe"}}},
        {"acNewBtn", {}, {"ptBtnFont2DownStyle", "Fett"}, {{"ptBtnFont2DownUse", "Ja"}}},
        {"acNewImg", {}, {"ptImgGradientCol1", "112233"}, {{"ptImgStyle", "Ja"}}},
        {"acNewImg", {}, {"ptImgGradientTile2Size", "4"}, {{"ptImgGradientTileAutoSize", "Ja"}}},
        {"acNewImg", {}, {"ptImgTransparentColorUse", "Ja"}, {{"ptImgTransparent", "Ja"}}},
        {nullptr, {}, {"ptWndImgSize", "Kacheln"}, {}},
        {nullptr, {}, {"ptWndImgBorderLeft", "4"}, {{"ptWndStyle", "Bild"}, {"ptWndImgSize", "Kacheln Rand"}}},
        {nullptr, {}, {"ptBackColor", "112233"}, {{"ptBackStyle", "Farbe"}}},
        {nullptr, {{"ptWndShapeForm", "Ja"}}, {"ptWndDesktopCoverOnTop", "Nein"}, {}},
        {nullptr, {}, {"ptWndDesktopCoverOnTop", "Ja"}, {{"ptWndHideDesktop", "Ja"}, {"ptWndShapeForm", "Nein"}}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.Change.Row);
        Handles.SelectNothing();
        if (one.NewObject)
            Run(one.NewObject);
        for (const TShown& setting : one.Before)
            Enter(setting.Row, setting.Text);

        const TScriptedMessages messages({mrYes});
        Enter(one.Change.Row, one.Change.Text);
        QString paths = CRLF;
        for (const TShown& offered : one.Offered) {
            EXPECT_EQ(Shown(offered.Row), offered.Text);
            paths += Row(offered.Row).CaptionPath() + CRLF;
        }
        if (one.Offered.isEmpty())
            EXPECT_THAT(messages.Texts(), IsEmpty());
        else
            EXPECT_THAT(messages.Texts(), ElementsAre(HasText(": " + paths + CRLF)));
    }
}

TEST_F(RowRules, TheQuestionComesOncePerVisitAndFollowsTheProgramOption) {
    auto& first = New<TJixLabel>("acNewLabel");
    auto& second = New<TJixLabel>("acNewLabel");
    Select({&first, &second});
    const TScriptedMessages messages({mrNo, mrYes});
    Enter("ptTxtColor", "111111");
    Enter("ptTxtColor", "222222");
    EXPECT_TRUE(first.Transparent() && second.Transparent());
    Visit("ptTxtLeft");
    Enter("ptTxtColor", "333333");
    EXPECT_FALSE(first.Transparent() || second.Transparent());

    for (const TAutoSetAssoProps option : {aspNever, aspAlways}) {
        Context.ProgramOptions.rgAutoSetAssoProps = option;
        Enter("ptTxtTrans", "Ja");
        Enter("ptTxtColor", option == aspNever ? "444444" : "555555");
        EXPECT_EQ(second.Transparent(), option == aspNever);
    }
    EXPECT_THAT(messages.Shown, SizeIs(2));
}

TEST_F(RowRules, SomeRowsSetASecondProperty) {
    const struct {
        const char* NewObject;
        TShown Change;
        const char* Property;
        QVariant Value;
    } cases[] = {
        {"acNewLabel", {"ptTxtAutoSize", "Nein"}, "WordWrap", true},
        {"acNewLst", {"ptLstScrlBarColor", "FF0000"}, "HorzScrollBar.Color", QVariant::fromValue(clRed)},
        {"acNewTree", {"ptTreeColorFocus", "FF0000"}, "Colors.FocusedSelectionBorderColor", QVariant::fromValue(clRed)},
        {"acNewBtn", {"ptBtnFont2DisabledUse", "Ja"}, "AutoDisableFont2", false},
        {"acNewMemo", {"ptMemScrollbars", "Vertikal"}, "HScrollVisible", false},
        {"acNewImg", {"ptImgGradientTileAutoSize", "Ja"}, "GradientTileAutoSize", false},
    };
    Context.ProgramOptions.rgAutoSetAssoProps = aspNever;
    for (const auto& one : cases) {
        const TControl& object = New(one.NewObject);
        Enter(one.Change.Row, one.Change.Text);
        EXPECT_EQ(GetProperty(object, one.Property), one.Value) << one.Property;
    }

    Handles.SelectNothing();
    Enter("ptWndWidth", "450");
    Enter("ptWndMargin", "20");
    Enter("ptBackColor", "FF0000");
    EXPECT_EQ(Page().pos(), QPoint(20, 20));
    EXPECT_EQ(Project.Design.pEdWindow()->Width(), 490);
    EXPECT_EQ(Project.Design.pEdWindow()->Color(), clRed);
    EXPECT_NE(Page().Color(), clRed);
}

TEST_F(RowRules, ANameMustBeAFreeIdentifierAndTheToolTipObjectFollowsIt) {
    New("acNewPnl");
    auto& memo = New<TJixMemo>("acNewMemo");
    const char* refused[][2] = {{"Fenster", "kein gültiger Name"},
                                {"1x", "kein gültiger Name"},
                                {"a.b", "kein gültiger Name"},
                                {"tafel1", "bereits vergeben"}};
    for (const auto& [name, reason] : refused) {
        const TScriptedMessages messages;
        Enter("ptMemName", name);
        EXPECT_THAT(messages.Texts(), ElementsAre(HasText(reason)));
        EXPECT_EQ(Shown("ptMemName"), "Langtext1");
    }

    Handles.SelectNothing();
    EXPECT_EQ(Project.Design.GetToolTipCtrl(), nullptr);
    Enter("ptWndToolTipCtrl", "Langtext1");
    Select({&memo});
    Enter("ptMemName", "LANGTEXT1");
    Enter("ptMemName", "Hinweise");
    Handles.SelectNothing();
    EXPECT_EQ(Shown("ptWndToolTipCtrl"), "Hinweise");
    EXPECT_EQ(Project.Design.GetToolTipCtrl(), &memo);
}

TEST_F(RowRules, NumbersShowWhatTheObjectReallyGot) {
    auto& pages = New<TJixPageControl>("acNewPages");
    pages.PageAdd("Zwei");
    pages.PageAdd("Drei");
    for (const auto& [typed, shown] : {std::pair("2", "2"), {"4", "2"}, {"0", "2"}, {"3", "3"}}) {
        Enter("ptPgeActivePage", typed);
        EXPECT_EQ(Shown("ptPgeActivePage"), shown);
    }
    Enter("ptPgeTabOrder", "7");
    EXPECT_EQ(Shown("ptPgeTabOrder"), "0");

    const TControl& label = New("acNewLabel");
    Enter("ptTxtFontSize", "40");
    EXPECT_GT(label.Height(), 40);
    EXPECT_EQ(Shown("ptTxtHeight"), QString::number(label.Height()));
}

TEST_F(RowRules, TheFontDialogOpensOnceAndGivesItsFontToAllWithoutStrikeOut) {
    auto& first = New<TJixButton>("acNewBtn");
    auto& second = New<TJixButton>("acNewBtn");
    first.SetFontDown(TFont("Georgia", 14, clRed, fsBold | fsStrikeOut));
    Select({&first, &second});
    auto* group = static_cast<TPropContainer*>(Row("ptBtnFontDownName").parent());

    TakeChanged();
    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    emit group->OnUserBtnClick();
    EXPECT_FALSE(TakeChanged());

    OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    emit group->OnUserBtnClick();
    EXPECT_TRUE(TakeChanged());
    EXPECT_EQ(first.FontDown(), TFont("Georgia", 14, clRed, fsBold));
    EXPECT_EQ(second.FontDown(), first.FontDown());
    EXPECT_EQ(Shown("ptBtnFontDownName"), "Georgia");
}

TEST_F(RowRules, APictureFitsANewObjectAndBringsItsTileBorders) {
    FilledImage({80, 50}, Qt::red).save(Dir / "Bild.png");
    auto& fresh = New<TJixImage>("acNewImg");
    auto& sized = New<TJixImage>("acNewImg");
    sized.SetWidth(31);
    Select({&fresh, &sized});
    ChoosePicture("ptImgFile", Dir / "Bild.png");
    EXPECT_EQ(fresh.size(), QSize(80, 50));
    EXPECT_EQ(sized.size(), QSize(31, 30));
    Request("ptImgFileFit");
    EXPECT_EQ(sized.size(), QSize(80, 50));
    EXPECT_EQ(Shown("ptImgFileFit"), "(Jetzt setzen)");

    sized.SetBorderRight(3);
    Dir.Write("Bild.txt", "[Kachelr\xE4nder]\r\nLinks=12\r\nRechts=1000\r\nOben=8\r\n");
    ChoosePicture("ptImgFile", Dir / "Bild.png");
    EXPECT_THAT((QList{sized.BorderLeft(), sized.BorderRight(), sized.BorderTop(), sized.BorderBottom()}),
                ElementsAre(12, 3, 8, 0));
    EXPECT_EQ(sized.PictureSize(), psBorderTile);
}

TEST_F(RowRules, AStripGivesEachStateItsPicture) {
    QImage strip = FilledImage({60, 90}, Qt::red);
    QPainter(&strip).fillRect(0, 30, 60, 30, Qt::green);
    QPainter(&strip).fillRect(0, 60, 60, 30, Qt::blue);
    strip.save(Dir / "Streifen.png");
    Dir.Write("Streifen.txt", "[Schalter]\r\nAnzahl=3\r\n[Positionen]\r\nNichtGedr\xFC"
                              "ckt=1\r\nGedr\xFC"
                              "ckt=2\r\nMausbewegung=3\r\nDeaktiviert=0\r\nFokussiert=4\r\n");
    auto& button = New<TJixButton>("acNewBtn");
    button.SetImageFocus(TPicture(strip));

    const TScriptedMessages messages({mrYes, mrYes});
    ChoosePicture("ptBtnImgUp", Dir / "Streifen.png");
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("gefunden:\r\nFokussiert\r\n\r\nFür diese"), HasText("Speziell | Füllart")));
    EXPECT_EQ(button.ImageUp().Image(), FilledImage({60, 30}, Qt::red));
    EXPECT_EQ(button.ImageDown().Image(), FilledImage({60, 30}, Qt::green));
    EXPECT_EQ(button.ImageMouseMove().Image(), FilledImage({60, 30}, Qt::blue));
    EXPECT_EQ(Shown("ptBtnImgFocus"), "(leer)");
    EXPECT_EQ(button.Style(), btsImage);

    Dir.Write("Streifen.txt", "[Schalter]\r\nAnzahl=0\r\n");
    ChoosePicture("ptBtnImgUp", Dir / "Streifen.png");
    EXPECT_EQ(button.ImageUp().Size(), QSize(60, 90));
}

TEST_F(RowRules, ATreesBackgroundBecomesABitmapAndSwitchesItsPainting) {
    FilledImage({8, 8}, Qt::red).save(Dir / "Foto.jpg");
    const auto& tree = New<TJixTree>("acNewTree");
    ChoosePicture("ptTreeImgBack", Dir / "Foto.jpg");
    EXPECT_EQ(tree.Background().Kind(), pkBitmap);
    EXPECT_TRUE(tree.ShowBackground());
    ChoosePicture("ptTreeImgBack", {});
    EXPECT_FALSE(tree.ShowBackground());
    EXPECT_EQ(Shown("ptTreeImgBack"), "(leer)");
}

TEST_F(RowRules, PickersAndCommandsReachTheirDialogs) {
    QStringList options;
    QObject::connect(&Inspector, &TInspector::OnProjectOptionRequested, [&](const QString& name) { options += name; });
    Request("ptWndCaption");
    EXPECT_THAT(options, ElementsAre("eCDName"));

    auto& first = New<TJixButton>("acNewBtn");
    auto& second = New<TJixButton>("acNewBtn");
    Select({&first, &second});
    Dir.Write("Ton.wav", "RIFF");
    const TScriptedFiles files({Dir / "Ton.wav", Dir / "Ton.wav"});
    Request("ptBtnSndClick");
    Enter("ptBtnAction", "Datei drucken");
    Request("ptBtnParam1");
    EXPECT_EQ(second.SoundFileClick(), "Ton.wav");
    EXPECT_EQ(second.JixInfo().JixParam1, "Ton.wav");

    const char* dialogs[][3] = {{nullptr, "ptWndMenu", "Menü"},
                                {"acNewBtn", "ptBtnFontCopy", "Schrift angleichen"},
                                {"acNewBtn", "ptBtnText1", "Texteditor - Inhalt | Daten | Text 1"},
                                {"acNewBtn", "ptBtnText1Field", "Feld"},
                                {"acNewWeb", "ptWebCtrlTitle", "Titel-Objekt wählen"},
                                {"acNewPages", "ptPgePages", "Seiten bearbeiten"}};
    for (const auto& [action, row, expected] : dialogs) {
        Handles.SelectNothing();
        if (action)
            Run(action);
        QString title;
        OnNextDialog([&title](QDialog& dialog) {
            title = dialog.windowTitle();
            dialog.reject();
        });
        TakeChanged();
        Request(row);
        EXPECT_THAT(title, HasText(expected));
        EXPECT_FALSE(TakeChanged());
    }
}
