#include "designer/surface/ObjectPresets.h"
#include "designer/surface/SurfaceFixture.h"
#include "foundation/text/Params.h"
#include "menu/controls/QivTabSheetProp.h"
#include "menu/objects/JixPageControl.h"
#include "player/MainDlg.h"
#include "support/Pictures.h"
#include "support/ScriptedFiles.h"
#include "toolkit/components/Properties.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTreeWidget>

namespace {

class DesignSurface : public TSurfaceFixture {
protected:
    QAbstractButton& Box() const { return *Window.findChild<QAbstractButton*>("pObj"); }
    QTreeWidget& View() const { return *Window.findChild<QTreeWidget*>("lvObjects"); }
    bool ShowsEmptyHint() const { return Window.findChild<QWidget*>("pNoObj")->isVisible(); }

    QStringList Listed() const {
        QStringList names;
        for (int row = 0; row < View().topLevelItemCount(); ++row)
            names += View().topLevelItem(row)->text(0);
        return names;
    }

    void ClickListed(const QString& name) const {
        const QRect row = View().visualItemRect(View().topLevelItem(int(Listed().indexOf(name))));
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, row.center());
    }

    QRect OnPage(const TControl& object) const { return {object.mapTo(&Page(), QPoint()), object.size()}; }

    /// The object whose outermost pixels hold the point.
    const TControl* EdgeAt(QPoint point) const {
        for (const TControl* object : Project.Design.Objects()) {
            const QRect bounds = OnPage(*object);
            if (bounds.contains(point) && !bounds.adjusted(1, 1, -1, -1).contains(point))
                return object;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(DesignSurface, EveryPresetSurvivesSavingAndIsDesignedAgainAfterOpening) {
    EXPECT_TRUE(ShowsEmptyHint());
    for (const TObjectPreset& preset : ObjectPresets()) {
        Handles.Detach();
        Run(preset.ActionName);
        EXPECT_EQ(Handles.SelectedCtrlsAreAll(), preset.Kind) << preset.ActionName;
        EXPECT_EQ(Handles.Frame().topLeft(), QPoint(8, 8));
        EXPECT_TRUE(TakeChanged());
    }
    EXPECT_FALSE(ShowsEmptyHint());
    const QString stored = ComponentStreamToText(Project.Design.PageObjects());
    SaveProject(Project, Dir / "Menü.jix", Context.IniName());
    Project.Close();
    EXPECT_FALSE(IsEnabled("acNewLabel") || IsEnabled("acRaster") || IsEnabled("acCtrlDel"));

    OpenProject(Project, Dir / "Menü.jix", Context.IniName());
    EXPECT_EQ(ComponentStreamToText(Project.Design.PageObjects()), stored);
    EXPECT_EQ(Surface.ObjectList().Entries().Count(), int(ObjectPresets().size()) + 1);
    EXPECT_EQ(Box().text(), "Fenster");
    Click({20, 15});
    EXPECT_EQ(Box().text(), "Eingabefeld1 - Eingabefeld");
    EXPECT_FALSE(TakeChanged());
    EXPECT_EQ(GetPropertyAs<TCursor>(*Find("Text2"), "JixInfo.JixCursor"), crHandPoint);
    EXPECT_EQ(GetPropertyAs<QString>(*Find("Schalter5"), "Caption"), "Schalter5");
}

TEST_F(DesignSurface, AMenuOfEveryKindLooksInThePlayerAsDesignedButForTheDesignFrames) {
    const struct {
        const char* Action;
        QRect Bounds;
        const char* Container = nullptr;
    } objects[] = {
        {"acNewLabel", {8, 8, 0, 0}},
        {"acNewLabelURL", {80, 8, 0, 0}},
        {"acNewBtn", {8, 30, 75, 25}},
        {"acNewBtnStd", {91, 30, 75, 25}},
        {"acNewBtnFlat", {174, 30, 75, 25}},
        {"acNewBtnHover", {257, 30, 75, 25}},
        {"acNewBtnImg", {340, 30, 75, 25}},
        {"acNewImg", {425, 30, 30, 30}},
        {"acNewPnl", {8, 64, 180, 40}},
        {"acNewBtnStd", {100, 8, 70, 25}, "Tafel1"},
        {"acNewWeb", {196, 64, 180, 40}},
        {"acNewCbx", {384, 70, 145, 21}},
        {"acNewMemo", {8, 112, 150, 100}},
        {"acNewLst", {166, 112, 80, 80}},
        {"acNewImg", {8, 8, 30, 30}, "Liste1"},
        {"acNewPages", {254, 112, 180, 180}},
        {"acNewLabel", {10, 10, 0, 0}, "Seiten1"},
        {"acNewTree", {442, 112, 100, 200}},
    };
    for (const auto& object : objects)
        Insert(object.Action, object.Bounds, object.Container ? Find(object.Container) : nullptr);
    for (const char* borderless : {"Langtext1", "Liste1", "Baum1"})
        SetProperty(*Find(borderless), "BorderStyle", "bsNone");
    Handles.Detach();
    // Entries are the player's to show.
    Project.Tree.Clear();
    SaveProject(Project, Dir / "Menü.jix", Context.IniName());
    const QImage designed = Page().grab().toImage();

    const QScopedValueRollback noArguments(Params(), {});
    TMainDlg player({.MenuDir = Dir.Path() + u'/'});
    ASSERT_EQ(player.LoadFile(Dir / "Menü.jix"), lrReady);
    player.ShowMenu();
    const QImage played = player.findChild<QWidget*>(MainPanelName)->grab().toImage();
    ASSERT_EQ(played.size(), designed.size());

    // Black dashes on an object's edge outline, in the designer only, what may be invisible; a browser is only placed.
    const QRect browser = OnPage(*Find("Webbrowser1")) - QMargins(2, 2, 2, 2);
    QSet<QString> outlined;
    QRect elsewhere;
    for (int y = 0; y < designed.height(); ++y) {
        for (int x = 0; x < designed.width(); ++x) {
            if (designed.pixel(x, y) == played.pixel(x, y) || browser.contains(x, y))
                continue;
            const TControl* edge = designed.pixelColor(x, y) == Qt::black ? EdgeAt({x, y}) : nullptr;
            if (edge)
                outlined += StripObjectNamePrefix(edge->Name());
            else
                elsewhere |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_EQ(elsewhere, QRect());
    EXPECT_THAT(outlined, testing::UnorderedElementsAre("Schalter4", "Schalter5", "Bild1", "Langtext1", "Liste1",
                                                        "Bild2", "Baum1"));
}

TEST_F(DesignSurface, NewObjectsTakeTheLowestFreeNameAndGoWhereTheSelectionIs) {
    Run("acNewPnl");
    Run("acNewLabel");
    Run("acNewLabel");
    EXPECT_EQ(Find("Text2")->Parent(), Find("Tafel1"));
    Handles.AttachWithoutMouse(Find("Text1"));
    Run("acCtrlDel");
    Run("acNewPages");
    Run("acNewLabel");
    EXPECT_EQ(Find("Text1")->Parent(), Find<TJixPageControl>("Seiten1")->ActiveTabSheet());

    Run("acNewWeb");
    Run("acNewImg");
    EXPECT_EQ(Find("Bild1")->Parent(), Find("Text1")->Parent());
    Handles.AttachMulti(Find("Text1"), true);
    Run("acNewImg");
    EXPECT_EQ(Find("Bild2")->Parent(), &Page());
}

TEST_F(DesignSurface, ASecondTreeIsCreatedAfterAWarning) {
    EXPECT_EQ(Surface.GetDesTree(), nullptr);
    Run("acNewTree");
    const TScriptedMessages messages;
    Run("acNewTree");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Namen \"Baum1\". Es darf nur ein Baum")));
    EXPECT_THAT(Selection(), ElementsAre("Baum2"));
    EXPECT_EQ(Surface.GetDesTree(), &Project.Tree);
}

TEST_F(DesignSurface, FilesAndTheClipboardFillNewObjectsAndEachFailureIsReported) {
    const TTempDir outside;
    FilledImage({64, 48}, Qt::red).save(outside / "a.png");
    const QString text = outside.Write("a.txt", "Hallo");
    const TScriptedMessages messages;
    const TScriptedFiles files({text + "|" + outside / "fehlt.txt" + "|" + text, outside / "a.png" + "|" + text});
    Run("acInsertFileText");
    Run("acInsertFileImage");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("fehlt.txt\" konnte nicht geladen"), HasText("Die Bilddatei")));
    EXPECT_THAT(Surface.ToolTipCtrlChoices(), ElementsAre("(leer)", "Langtext1", "Langtext2"));
    EXPECT_EQ(Handles.Frame(), QRect(8, 8, 64, 48));
    EXPECT_TRUE(Context.AllowCopyFileToProjectRoot);
    EXPECT_TRUE(Context.Actions["acImgLoad"]->isVisible());
    EXPECT_FALSE(Context.Actions["acMemLoad"]->isVisible());

    QGuiApplication::clipboard()->setImage(FilledImage({20, 10}, Qt::blue));
    Surface.PasteBitmap();
    EXPECT_EQ(Find("Bild2")->size(), QSize(20, 10));
    QGuiApplication::clipboard()->clear();
    Surface.PasteBitmap();
    EXPECT_THAT(messages.Texts().last(), HasText("kein Bild aus der Zwischenablage"));
    EXPECT_THAT(Project.Design.Objects(), SizeIs(4));
}

TEST_F(DesignSurface, TheToolTipObjectFollowsARenameAndGoesWithItsPage) {
    auto& pages = Insert<TJixPageControl>("acNewPages", {100, 100, 200, 150});
    Run("acNewMemo");
    QString& choice = Project.Design.Options.ptWndToolTipCtrl;
    choice = "Langtext1";
    Surface.RenameObject(*Handles.SelectedCtrl(), "Tipp");
    EXPECT_EQ(choice, "Tipp");
    EXPECT_EQ(Box().text(), "Tipp - Langtext");

    pages.PagesReplace({});
    EXPECT_EQ(choice, "(leer)");
    EXPECT_EQ(Surface.ObjectList().Entries().IndexOfRealName("jixo_tipp"), -1);
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(DesignSurface, TheBoxCountsSeveralObjects) {
    Run("acNewBtn");
    Run("acNewBtn");
    Handles.SelectAll();
    EXPECT_EQ(Box().text(), "2 Schalter-Objekte");
    Run("acNewLabel");
    Handles.SelectAll();
    EXPECT_EQ(Box().text(), "3 Objekte");
    Key(Qt::Key_Delete);
    EXPECT_TRUE(ShowsEmptyHint());
}

TEST_F(DesignSurface, TheObjectListFiltersAndSelects) {
    for (const auto action : {"acNewLabel", "acNewMemo", "acNewBtn"})
        Run(action);
    Box().click();
    EXPECT_THAT(Listed(), ElementsAre("Fenster", "Langtext1", "Schalter1", "Text1"));
    EXPECT_TRUE(View().topLevelItem(2)->isSelected());
    for (const auto key : {Qt::Key_E, Qt::Key_X, Qt::Key_T, Qt::Key_Return})
        Key(key);
    EXPECT_THAT(Listed(), ElementsAre("Langtext1", "Text1"));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Surface.ObjectList().IsListShown());
    EXPECT_THAT(Selection(), ElementsAre("Schalter1"));

    Box().click();
    Key(Qt::Key_G);
    Key(Qt::Key_Return);
    EXPECT_THAT(Selection(), ElementsAre("Langtext1"));
    EXPECT_FALSE(Surface.ObjectList().IsListShown());

    Box().click();
    delete Find("Text1");
    ClickListed("Text1");
    EXPECT_THAT(Listed(), ElementsAre("Fenster", "Langtext1", "Schalter1"));
    ClickListed("Fenster");
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(DesignSurface, ARightClickSelectsAndOpensTheMenuOfTheSelection) {
    Context.Actions.AddAll({{"acCut"}, {"acCopy"}, {"acPaste"}});
    Insert("acNewMemo", {100, 100, 80, 40});
    Handles.Detach();
    Press({120, 110}, {}, Qt::RightButton);
    Release({120, 110}, {}, Qt::RightButton);
    EXPECT_THAT(Selection(), ElementsAre("Langtext1"));
    auto* menu = Surface.findChild<QMenu*>("popStretch");
    ASSERT_TRUE(menu);
    EXPECT_THAT(menu->actions(), Contains(Context.Actions["acMemLoad"]));
    menu->close();
}
