#include "InspectorFixture.h"
#include "designer/inspector/PropertyHelpPages.h"
#include "designer/inspector/sheets/Sheets.h"
#include "designer/surface/ObjectPresets.h"
#include "foundation/widgets/HelpSystem.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "toolkit/components/Properties.h"

#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

namespace {

class Inspecting : public TInspectorFixture {
protected:
    QString TabShown() const { return Sheet().tabText(Sheet().currentIndex()); }
    void ClickTab(int index) const {
        QTest::mouseClick(Sheet().tabBar(), Qt::LeftButton, {}, Sheet().tabBar()->tabRect(index).center());
    }
    static bool IsInView(const TPropMain& row) { return !row.visibleRegion().isEmpty(); }
};

} // namespace

TEST_F(Inspecting, SelectingChangesNothingAndShowsUnlistedValuesAsTheyAre) {
    QList<TControl*> objects;
    for (const TObjectPreset& preset : ObjectPresets())
        objects += &New(preset.ActionName);
    auto& odd = New<TJixLabel>("acNewLabel");
    odd.SetFontNormal(TFont("Nicht installiert", 120, clBtnText, fsStrikeOut | fsBold));
    SetProperty(odd, "JixInfo.JixCommand", "coImgBrowse");
    SetProperty(odd, "JixInfo.JixCursor", "crHelp");
    SetProperty(odd, "JixInfo.JixParam1", QString(300, u'x'));
    odd.SetCaption("Zwei\r\nZeilen");
    const QByteArray before = Project.Design.PageObjects();

    TakeChanged();
    for (TControl* object : objects + QList<TControl*>{&odd})
        Select({object});
    for (const char* row : {"ptTxtFontName", "ptTxtFontSize", "ptTxtFontStyle", "ptTxtFontColor", "ptTxtCursor",
                            "ptTxtParam1", "ptTxtText", "ptTxtAction"})
        Visit(row);
    EXPECT_EQ(Shown("ptTxtFontName"), "Nicht installiert");
    EXPECT_EQ(Shown("ptTxtFontSize"), "120");
    EXPECT_EQ(Shown("ptTxtFontStyle"), "Fett");
    EXPECT_EQ(Shown("ptTxtAction"), "coImgBrowse");
    Select({&odd, objects.first()});
    Select(objects);
    EXPECT_FALSE(TakeChanged());
    EXPECT_EQ(Project.Design.PageObjects(), before);
}

TEST_F(Inspecting, OnlyAnInputFieldWithoutACommandGetsOne) {
    auto& fresh = New<TJixComboBox>("acNewCbx");
    auto& browsing = New<TJixComboBox>("acNewCbx");
    Enter("ptCbxAction", "Web: URL anzeigen");
    SetProperty(fresh, "JixInfo.JixCommand", "coNone");

    TakeChanged();
    Select({&fresh, &browsing});
    EXPECT_TRUE(TakeChanged());
    EXPECT_EQ(fresh.JixInfo().JixCommand, coTreeSearch);
    EXPECT_EQ(browsing.JixInfo().JixCommand, coWebNavigate);
}

TEST_F(Inspecting, AMixedSelectionSharesItsPositionAndRowsFollowTheSurface) {
    TControl& label = New("acNewLabel");
    TControl& button = New("acNewBtn");
    Select({&label, &button});
    Run("acCtrlsLock");
    Enter("ptAllLeft", "100");
    EXPECT_EQ(label.Left(), 100);
    EXPECT_EQ(button.Left(), 100);

    Run("acCtrlsLock");
    Select({&button});
    Drag({160, 25}, {176, 25});
    EXPECT_EQ(Shown("ptBtnLeft"), "116");
}

TEST_F(Inspecting, TheArrowsAtALimitGiveEverySelectedObjectTheRowsValue) {
    TControl& near = New("acNewBtn");
    Enter("ptBtnGlyphSpacing", "5");
    TControl& atLimit = New("acNewBtn");
    Enter("ptBtnGlyphSpacing", "99");
    Select({&atLimit, &near});
    ASSERT_EQ(Shown("ptBtnGlyphSpacing"), "99");

    TakeChanged();
    Visit("ptBtnGlyphSpacing")->findChild<QToolButton*>("btnUp")->click();
    EXPECT_EQ(GetPropertyAs<int>(near, "GlyphSpacing"), 99);
    EXPECT_EQ(GetPropertyAs<int>(atLimit, "GlyphSpacing"), 99);
    EXPECT_TRUE(TakeChanged());
}

TEST_F(Inspecting, APendingEditGoesToTheOldSelectionAndToTheSavedFile) {
    TControl& first = New("acNewPnl");
    TControl& second = New("acNewPnl");
    QTest::keyClicks(Visit("ptPnlWidth"), "55");
    Handles.AttachMulti(&first, false);
    EXPECT_EQ(second.Width(), 55);
    EXPECT_EQ(first.Width(), 180);
    EXPECT_EQ(Shown("ptPnlWidth"), "180");
    EXPECT_EQ(Inspector.ActiveProp(), nullptr);

    QTest::keyClicks(Visit("ptPnlWidth"), "66");
    Project.SetNotSavedDes();
    emit Project.OnBeforeSave();
    EXPECT_EQ(first.Width(), 66);

    QTest::keyClicks(Visit("ptPnlName"), "Offen");
    Project.Close();
    EXPECT_EQ(Inspector.Sheet(), nullptr);
}

TEST_F(Inspecting, TheSameRowReopensGreyWhateverTheActionCallsIt) {
    TControl& panel = New("acNewPnl");
    TControl& list = New("acNewLst");
    Select({&panel});
    Run("acPropContainerCloseAll");
    New("acNewBtn");
    EXPECT_FALSE(Row("ptBtnImgUp").isVisible());
    Enter("ptBtnAction", "Hinweisfenster");
    EXPECT_EQ(Row("ptBtnParamField2").Caption(), "Textdatei Feld");
    Visit("ptBtnParam2");
    EXPECT_EQ(Inspector.ActiveProp(), &Row("ptBtnParam2"));

    Handles.AttachMulti(&panel, false);
    EXPECT_EQ(TabShown(), "Inhalt");
    EXPECT_TRUE(Row("ptPnlParam2").HighlightInactive());
    EXPECT_TRUE(IsInView(Row("ptPnlParam2")));
    Handles.AttachMulti(&list, false);
    EXPECT_EQ(TabShown(), "Darstellung");

    Visit("ptLstLeft");
    ClickTab(1);
    EXPECT_EQ(Inspector.ActiveProp(), nullptr);
    New("acNewLabel");
    EXPECT_EQ(TabShown(), "Inhalt");
}

TEST_F(Inspecting, TheNextRowIsActiveAlthoughLeavingTheLastOneOpenedAMessageBox) {
    New("acNewLabel");
    QTest::keyClicks(Visit("ptTxtName"), "1x");
    const TMessageHandler previous = SetMessageHandler([](const TMessage&) {
        QCoreApplication::processEvents();
        return mrOk;
    });
    Row("ptTxtTop").setFocus();
    SetMessageHandler(previous);
    EXPECT_TRUE(Eventually([this] { return Row("ptTxtTop").IsEditing(); }));
    EXPECT_EQ(Inspector.ActiveProp(), &Row("ptTxtTop"));
}

TEST_F(Inspecting, ShowRowSelectsOpensAndFocuses) {
    const QString button = New("acNewBtn").Name();
    Handles.SelectNothing();
    for (const char* row : {"ptBtnSndClick", "ptBtnFont2FocusColor"}) {
        Inspector.ShowRow(button, row);
        EXPECT_EQ(Inspector.ActiveProp(), &Row(row));
        EXPECT_TRUE(IsInView(Row(row))) << row;
    }
    Inspector.ShowRow({}, "ptWndToolTipCtrl");
    EXPECT_EQ(Inspector.ActiveProp(), &Row("ptWndToolTipCtrl"));
    Inspector.ShowRow("JixO_Fort", "ptBtnLeft");
    EXPECT_THAT(Selection(), IsEmpty());
    EXPECT_EQ(CaptionPathOfRow("ptMemTextFile"), "Inhalt | Daten | Textdatei");
}

TEST_F(Inspecting, TypingOnAnObjectEditsItsText) {
    const char* cases[][2] = {
        {"acNewLabel", "Caption"}, {"acNewBtn", "Caption"}, {"acNewPnl", "Caption"}, {"acNewCbx", "Text"}};
    for (const auto& [action, property] : cases) {
        const TControl& object = New(action);
        Key(Qt::Key_O);
        Key(Qt::Key_K);
        EXPECT_EQ(GetProperty(object, property), "ok") << action;
    }

    auto& memo = New<TJixMemo>("acNewMemo");
    Enter("ptMemPlainText", "Ja");
    Select({&memo});
    WriteInTextEditor("k", [](QWidget& form) {
        EXPECT_THAT(form.windowTitle(), HasText("Langtext1: Inhalt | Daten | Text"));
        const QList<QLabel*> labels = form.findChildren<QLabel*>();
        EXPECT_TRUE(std::ranges::any_of(labels, [](const QLabel* label) {
            return label->text().contains("\"Darstellung | Schrift | Aktiv\" ist gesetzt");
        }));
    });
    Key(Qt::Key_O);
    EXPECT_THAT(memo.Document().toPlainText(), HasText("ok"));
}

TEST_F(Inspecting, ADoubleClickOpensTheContent) {
    for (const char* action : {"acNewLabel", "acNewImg", "acNewPages"}) {
        New(action);
        bool opened = false;
        OnNextDialog([&opened](QDialog& dialog) {
            opened = true;
            dialog.reject();
        });
        TakeChanged();
        emit Handles.OnDblClick();
        EXPECT_TRUE(opened) << action;
        EXPECT_EQ(TabShown(), "Inhalt");
        EXPECT_FALSE(TakeChanged());
    }
}

TEST_F(Inspecting, TheSearchMarksRowsGroupsAndTabsOfEverySheetThatIsShown) {
    auto* search = Inspector.findChild<QLineEdit*>("eSearchProperty");
    const QColor plain = search->palette().base().color();
    search->setText("farbe");
    New("acNewLabel");
    EXPECT_TRUE(Row("ptTxtFontColor").Marked());
    EXPECT_FALSE(Row("ptTxtFontSize").Marked());
    EXPECT_NE(static_cast<TPropContainer*>(Row("ptTxtFontSize").parent())->CaptionColor(), clWindowText);
    EXPECT_FALSE(Sheet().tabIcon(0).isNull());
    EXPECT_TRUE(Sheet().tabIcon(1).isNull());
    EXPECT_EQ(search->palette().base().color(), plain);

    search->setText("Betreff");
    EXPECT_FALSE(Row("ptTxtFontColor").Marked());
    EXPECT_NE(search->palette().base().color(), plain);
    Enter("ptTxtAction", "E-Mail senden");
    EXPECT_TRUE(Row("ptTxtParam2").Marked());
    search->clear();
    EXPECT_TRUE(Sheet().tabIcon(1).isNull());
}

TEST_F(Inspecting, TheFlashShowsRedTwiceAndEndsVisible) {
    Run("acObjProperties");
    Run("acObjProperties");
    auto* timer = Inspector.findChild<QTimer*>({}, Qt::FindDirectChildrenOnly);
    QList<bool> red;
    QObject::connect(timer, &QTimer::timeout, &Window,
                     [&] { red += Inspector.grab().toImage().pixelColor(100, 100) == Qt::red; });
    timer->setInterval(1);
    ASSERT_TRUE(Eventually([&] { return red.size() == 5; }));
    EXPECT_THAT(red, ElementsAre(true, false, true, false, false));
    EXPECT_TRUE(Sheet().isVisible());
}

TEST_F(Inspecting, TheHelpPanelShowsTheCommandsPageOrElseTheRowsOwnText) {
    QSplitter splitter(Qt::Vertical);
    splitter.addWidget(new QWidget);
    splitter.addWidget(Inspector.PropertyHelp());
    splitter.resize(400, 600);
    splitter.show();
    Run("acHelpProp");
    const auto* caption = splitter.findChild<QLabel*>("lHelpCaption");
    const auto* browser = splitter.findChild<QTextBrowser*>();

    New("acNewBtn");
    EXPECT_EQ(caption->text(), "Eigenschafts-Hilfe - Keine Eigenschaft ausgewählt");
    EXPECT_THAT(browser->toPlainText(), HasText("für das Schalter-Objekt"));
    ProgramHelp().SetFolder(Dir / "Hilfe");
    Visit("ptBtnAction");
    EXPECT_EQ(caption->text(), "Inhalt | Aktion | Aktion");
    EXPECT_THAT(browser->toPlainText(), HasText(Row("ptBtnAction").Help.first()));

    // Each section is longer than the panel, so only the right one can stand at its top.
    const QString filler = QString("<p>...</p>").repeated(40);
    Dir.Write("Hilfe/editor/Extra/Aktionen.htm", ("<p><a name='hin'>Zeigt einen Hinweis</a></p>" + filler +
                                                  "<p><a name='bee'>Beendet das Menü</a></p>" + filler)
                                                     .toUtf8());
    const auto lineAtTop = [&] { return browser->cursorForPosition({2, 2}).block().text(); };
    Enter("ptBtnAction", "Hinweisfenster");
    EXPECT_EQ(browser->source().fragment(), "hin");
    EXPECT_EQ(lineAtTop(), "Zeigt einen Hinweis");
    Enter("ptBtnAction", "Beenden");
    EXPECT_EQ(lineAtTop(), "Beendet das Menü");
    Visit("ptBtnLeft");
    EXPECT_THAT(browser->toPlainText(), HasText("vom linken Rand"));
    Visit("ptBtnParam1");
    EXPECT_EQ(lineAtTop(), "Beendet das Menü");
    Enter("ptBtnAction", "Hinweisfenster");
    EXPECT_EQ(lineAtTop(), "Zeigt einen Hinweis");

    for (const int height : {200, 100}) {
        splitter.findChild<QAbstractButton*>("btnHelpMax")->click();
        EXPECT_EQ(splitter.sizes().last(), height);
    }
    splitter.findChild<QAbstractButton*>("btnHelpClose")->click();
    EXPECT_TRUE(Inspector.PropertyHelp()->isHidden());
    EXPECT_FALSE(Context.Actions["acHelpProp"]->isChecked());
}

TEST(PropertyHelpPages, ListEveryKindsRowsWithinTheirTabsAndGroups) {
    const TTempDir dir;
    GeneratePropertyHelpPages(dir / "Neu");
    EXPECT_THAT(dir.Files(), SizeIs(11));
    const QString page = QString::fromUtf8(dir.Read("Neu/PropBtn.htm"));
    EXPECT_THAT(page, HasText("<title>Eigenschaften vom Schalter-Objekt</title>"));
    EXPECT_THAT(page, HasText("<a href=\"#p2\">Inhalt</a>, <a href=\"#p3\">Schrift</a>"));
    EXPECT_EQ(page.count("\"groupname\">Zustandsbilder<"), 1);
    EXPECT_EQ(page.count("\"propname\""), 118);
    EXPECT_EQ(page.count("<ul>"), page.count("</ul>"));
}
