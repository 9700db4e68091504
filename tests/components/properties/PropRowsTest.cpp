#include "components/properties/PropBool.h"
#include "components/properties/PropColor.h"
#include "components/properties/PropContainer.h"
#include "components/properties/PropInt.h"
#include "components/properties/PropList.h"
#include "components/properties/PropStr.h"
#include "support/Test.h"
#include "toolkit/Exception.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

/// An open group on a tab of the active window, and a record of what its rows report.
class PropRows : public testing::Test {
protected:
    void SetUp() override {
        auto* scrollBox = new QScrollArea;
        scrollBox->setWidgetResizable(true);
        scrollBox->setWidget(new QWidget);
        auto* column = new QVBoxLayout(scrollBox->widget());
        column->addWidget(Group);
        column->addStretch();
        Tabs.addTab(scrollBox, "Inhalt");
        Tabs.resize(320, 300);
        Group->SetExpanded(true);
        Tabs.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Tabs));
    }

    template <typename TRow>
    TRow& Add(const QString& caption = "Zeile") {
        TRow* row = Group->Add(new TRow(caption));
        QObject::connect(row, &TRow::OnChangedByUser, [=, this] { Log += row->ValueText(); });
        return *row;
    }

    TPropList& AddList(TListStyle style, const QStringList& items) {
        auto& row = Add<TPropList>();
        row.SetListStyle(style);
        row.SetItems(items);
        return row;
    }

    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    static void Enter(TPropMain& row, const QString& text) {
        row.StartEdit();
        qobject_cast<QLineEdit*>(row.Editor())->selectAll();
        QTest::keyClicks(row.Editor(), text);
        Press(Qt::Key_Return);
    }

    QStringList Reports() { return std::exchange(Log, {}); }

    QStringList Log;
    QTabWidget Tabs;
    TPropContainer* Group = new TPropContainer("Daten");
};

} // namespace

TEST_F(PropRows, NestedGroupsResizeThoseAroundThem) {
    auto* inner = Group->Add(new TPropContainer("Schrift"));
    auto* row = inner->Add(new TPropInt("Größe"));
    const auto& below = Add<TPropBool>();
    EXPECT_EQ(row->CaptionPath(), "Inhalt | Daten | Schrift | Größe");
    EXPECT_EQ(Group->height(), 3 * 19);

    QTest::mouseClick(inner, Qt::LeftButton, {}, {7, 9});
    EXPECT_EQ(Group->height(), 4 * 19);
    EXPECT_EQ(below.pos(), QPoint(15, 3 * 19));

    row->StartEdit();
    QTest::mouseDClick(inner, Qt::LeftButton, {}, {60, 9});
    QApplication::processEvents();
    EXPECT_EQ(inner->height(), 19);
    EXPECT_FALSE(row->IsEditing() || below.IsEditing());

    inner->SetShowUserBtn(true);
    QObject::connect(inner, &TPropContainer::OnUserBtnClick, [&] { Log += "user"; });
    QTest::mouseClick(inner, Qt::LeftButton, {}, {inner->width() - 10, 9});
    EXPECT_THAT(Reports(), ElementsAre("user"));

    delete inner;
    EXPECT_EQ(Group->height(), 2 * 19);
}

TEST_F(PropRows, TabWalksThroughTheEditorsAndSkipsReadOnlyRows) {
    auto& first = Add<TPropInt>("A");
    Add<TPropStr>().SetReadOnly(true);
    auto& last = Add<TPropBool>("B");
    for (TPropMain* row : QList<TPropMain*>{&first, &last}) {
        QObject::connect(row, &TPropMain::OnEnter, [=, this] { Log += "enter " + row->Caption(); });
        QObject::connect(row, &TPropMain::OnExit, [=, this] { Log += "exit " + row->Caption(); });
    }
    first.setFocus();
    ASSERT_TRUE(Eventually([&] { return first.IsEditing(); }));
    Press(Qt::Key_7);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(Eventually([&] { return last.IsEditing(); }));
    EXPECT_THAT(Reports(), ElementsAre("enter A", "7", "exit A", "enter B"));
    EXPECT_TRUE(last.AskAssociate);

    auto* dropDown = qobject_cast<QComboBox*>(last.Editor());
    dropDown->showPopup();
    dropDown->hidePopup();
    QTest::keyClick(dropDown, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(Eventually([&] { return first.IsEditing(); }));
    EXPECT_THAT(Reports(), ElementsAre("exit B", "enter A"));
}

TEST_F(PropRows, ADialogIsNoExit) {
    auto& row = Add<TPropStr>();
    row.StartEdit();
    QDialog dialog(&Tabs);
    auto* field = new QLineEdit(&dialog);
    dialog.open();
    ASSERT_TRUE(Eventually([&] { return field->hasFocus(); }));
    EXPECT_TRUE(row.IsEditing());
}

TEST_F(PropRows, RightClickCopiesPathAndValue) {
    auto& row = Add<TPropColor>("Farbe");
    row.SetValue(clRed);
    QTest::mouseClick(&row, Qt::RightButton, {}, {5, 5});
    EXPECT_EQ(QApplication::clipboard()->text(), "Inhalt | Daten | Farbe = FF0000");
    EXPECT_TRUE(row.IsEditing());

    row.SetReadOnly(true);
    QTest::mouseClick(&row, Qt::LeftButton, {}, {5, 5});
    EXPECT_FALSE(row.IsEditing());
    EXPECT_EQ(row.ValueText(), "(nicht änderbar)");
    QTest::mouseClick(&row, Qt::RightButton, {}, {5, 5});
    EXPECT_FALSE(row.IsEditing());
    EXPECT_EQ(QApplication::clipboard()->text(), "Inhalt | Daten | Farbe = (nicht änderbar)");
}

TEST_F(PropRows, MarksHelpAndReading) {
    auto& row = Add<TPropBool>();
    row.SetMarkColor(clBlack);
    row.SetMarked(true);
    row.SetHighlightInactive(true);
    EXPECT_EQ(row.grab().toImage().pixelColor(0, 0), QColor(126, 126, 126));

    row.Help = {"eigen"};
    row.HelpMain = &Add<TPropBool>();
    row.HelpMain->Help = {"zuerst"};
    EXPECT_EQ(row.GetHelp(), "zuerst\r\neigen\r\n");
    delete row.HelpMain;
    EXPECT_EQ(row.GetHelp(), "eigen\r\n");
    EXPECT_THROW(row.ReadValue(nullptr), EInvalidOperation);
}

TEST_F(PropRows, AnOpenEditorFollowsAValueFromCode) {
    auto& text = Add<TPropStr>();
    auto& number = Add<TPropInt>();
    auto& flag = Add<TPropBool>();
    auto& color = Add<TPropColor>();
    auto& list = AddList(lsSimple, {"a", "b"});
    const QString document = "eins\r\nzwei" + QString(40'000, u'x');
    const QList<std::pair<TPropMain*, std::function<void()>>> cases = {
        {&text, [&] { text.SetValue(document); }}, {&number, [&] { number.SetValue(5); }},
        {&flag, [&] { flag.SetValue(true); }},     {&color, [&] { color.SetValue(clBtnFace); }},
        {&list, [&] { list.SetValue("b"); }},
    };
    for (const auto& [row, load] : cases) {
        row->StartEdit();
        load();
        row->EndEdit();
        row->StartEdit();
        row->EndEdit();
    }
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_EQ(color.Value(), clBtnFace);
}

TEST_F(PropRows, BoolChoosesCopiesAndPastes) {
    auto& source = Add<TPropBool>();
    auto& target = Add<TPropBool>();
    source.StartEdit();
    Press(Qt::Key_Up);
    source.CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "Ja");
    target.PasteFromClipboard();
    target.PasteFromClipboard();
    for (const auto text : {"2", "Nein", "0"}) {
        QApplication::clipboard()->setText(text);
        target.PasteFromClipboard();
    }
    EXPECT_THAT(Reports(), ElementsAre("Ja", "Ja", "Nein"));
}

TEST_F(PropRows, ColorIsTypedOrPicked) {
    auto& row = Add<TPropColor>();
    Enter(row, "fxf");
    EXPECT_EQ(row.Value(), clBlue);
    qobject_cast<QLineEdit*>(row.Editor())->setText("Rot");
    Press(Qt::Key_Return);

    std::optional<TColor> answer;
    row.OnRequestColor = [&](TColor) { return answer; };
    QTest::mouseDClick(row.Editor(), Qt::LeftButton);
    answer = clRed;
    QTest::mouseClick(&row, Qt::LeftButton, {}, {row.width() - 10, 9});
    row.EndEdit();
    EXPECT_THAT(Reports(), ElementsAre("0000FF", "FF0000"));
}

TEST_F(PropRows, ColorThatIsOnlyPassedThroughStaysASystemColour) {
    auto& row = Add<TPropColor>();
    Add<TPropStr>();
    row.SetValue(clBtnFace);
    row.StartEdit();
    Press(Qt::Key_Tab);
    EXPECT_FALSE(row.IsEditing());
    EXPECT_EQ(row.Value(), clBtnFace);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(PropRows, IntRefusesWhatIsOutOfRangeAndSpinsToTheLimit) {
    auto& row = Add<TPropInt>();
    row.SetRange(1, 99);
    row.ShowSpin = true;
    row.OnCheckValue = [](int value) { return value != 13; };
    for (const auto text : {"150", "13", "-", "9x8"})
        Enter(row, text);
    Press(Qt::Key_Up);
    row.Editor()->findChild<QToolButton*>("btnUp")->click();
    EXPECT_THAT(Reports(), ElementsAre("98", "99", "99"));
    Press(Qt::Key_Down);
    EXPECT_THAT(Reports(), ElementsAre("98"));

    row.SetMax(50);
    EXPECT_EQ(row.Value(), 50);
}

TEST_F(PropRows, StrReportsEveryKeyOrWaitsForEnter) {
    auto& row = Add<TPropStr>();
    row.SetValue("alt");
    row.StartEdit(u'ä');
    Press(Qt::Key_B);
    Press(Qt::Key_Escape);
    EXPECT_THAT(Reports(), ElementsAre("ä", "äb", "alt"));
    row.EndEdit();

    row.ChangeNeedVkReturn = true;
    row.MaxLength = 4;
    row.OnCheckValue = [](const QString& value) { return value != "nein"; };
    Enter(row, "nein");
    Enter(row, "zu lang");
    Press(Qt::Key_Backspace);
    Tabs.setFocus();
    EXPECT_THAT(Reports(), ElementsAre("zu l", "zu "));
}

TEST_F(PropRows, RequestOnlyStrIsClearedOrRequested) {
    auto& row = Add<TPropStr>();
    row.RequestField = row.NewValueByReqOnly = true;
    row.OnRequestValue = [&](const QString&) { return row.IsEditing() ? "offen" : "Bild"; };
    row.SetValue("Bild");
    Enter(row, "x");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_THAT(Reports(), ElementsAre("Bild"));

    row.ValueEmptyAllowed = false;
    row.StartEdit();
    Press(Qt::Key_Delete);
    EXPECT_EQ(row.Value(), "Bild");
    row.ValueEmptyAllowed = true;
    Press(Qt::Key_Backspace);
    EXPECT_THAT(Reports(), ElementsAre(""));
}

TEST_F(PropRows, ListFallsBackToItsFirstItemUnlessItIsLoaded) {
    auto& row = AddList(lsEnumList, {"tmColor=Farbe", "tmNone=Nein"});
    row.SetValueEnumName("TMNONE");
    EXPECT_EQ(row.Value(), "Nein");
    row.LoadValue("tmOther");
    row.StartEdit();
    row.EndEdit();
    EXPECT_EQ(row.ValueText(), "tmOther");
    EXPECT_THAT(Reports(), IsEmpty());

    row.SetValueEnumName("other");
    EXPECT_THAT(Reports(), ElementsAre("Farbe"));
}

TEST_F(PropRows, ListKeepsItemsOfOneCaptionApartAndSkipsSeparators) {
    auto& row = AddList(lsIntList, {"", "0=Gleich", "", "-21=Gleich", ""});
    row.SetValueID(-21);
    EXPECT_EQ(row.ItemIndex(), 3);
    row.StartEdit();
    QList<int> ids;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
        Press(key);
        ids += row.ValueID();
    }
    EXPECT_THAT(ids, ElementsAre(-21, 0, 0, -21));
    EXPECT_THAT(Reports(), SizeIs(2));
}

TEST_F(PropRows, SortedListCopiesAndPastesByKey) {
    auto& row = AddList(lsIntList, {"1=Zebra", "2=Äffchen", "3=Maus"});
    row.Sorted = true;
    row.SetValueID(1);
    row.CopyToClipboard();
    row.StartEdit();
    Press(Qt::Key_Home);
    row.PasteFromClipboard();
    QApplication::clipboard()->setText("9");
    row.PasteFromClipboard();
    EXPECT_THAT(Reports(), ElementsAre("Äffchen", "Zebra"));
}

TEST_F(PropRows, ListKeepsItsChoiceWhileItemsComeAndGo) {
    auto& row = AddList(lsEnumList, {"a=(keine)", "b=Zwei"});
    row.ValueEmpty = "(keine)";
    row.SetValue("Zwei");
    row.ValueInsert(1, "c=Drei");
    row.ValueChange("ZWEI", "Neu");
    row.ValueDelete("Drei");
    EXPECT_EQ(row.ValueEnumName() + row.Value(), "bNeu");
    row.ValueDelete("Neu");
    EXPECT_THAT(Reports(), ElementsAre("(keine)"));
    EXPECT_EQ(row.Value(), "");

    const TScriptedMessages messages;
    row.ValueAdd("ohne");
    row.SetListStyle(lsIntList);
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("\"ohne\" ist ungültig"), HasText("Mindestens ein Key")));
    EXPECT_EQ(row.ListStyle(), lsSimple);
    EXPECT_THAT(row.Items(), SizeIs(1));
}
