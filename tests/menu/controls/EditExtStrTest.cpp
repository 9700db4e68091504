#include "menu/controls/EditExtStr.h"

#include "support/Test.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

TEST(EditExtStr, CutsAndChecksValues) {
    TEditExtStr field;
    const QSignalSpy changes(&field, &TEditExtMain::OnChange);
    field.SetMaxLength(5);
    field.SetValue("1234567");
    EXPECT_EQ(field.Value(), "12345");

    field.SetValue("ab");
    field.OnCheckValue = [](const QString& value) { return !value.contains('x'); };
    QTest::keyClicks(&field.eValue(), "x");
    EXPECT_EQ(field.eValue().text(), "ab");
    EXPECT_FALSE(field.Modified);
    QTest::keyClicks(&field.eValue(), "c");
    EXPECT_EQ(field.Value(), "abc");
    EXPECT_EQ(changes.size(), 1);
}

TEST(EditExtStr, PickerOnlyFieldCanBeClearedButNotTypedInto) {
    for (const bool emptyAllowed : {true, false}) {
        for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
            TEditExtStr field;
            field.NewValueByReqOnly = true;
            field.ValueEmptyAllowed = emptyAllowed;
            field.SetValue("file");
            QTest::keyClicks(&field.eValue(), "x");
            field.eValue().insert("pasted");
            EXPECT_EQ(field.eValue().text(), "file");
            QTest::keyClick(&field.eValue(), key);
            EXPECT_EQ(field.Value(), emptyAllowed ? "" : "file");
            EXPECT_EQ(field.eValue().text(), field.Value());
        }
    }
}

TEST(EditExtStr, PickersLieRightOfTheInputAndReportEveryAcceptance) {
    TEditExtStr field;
    field.SetButtonSpace(2);
    field.SetRequestField(rfTwo);
    const int side = field.eValue().height();
    EXPECT_EQ(field.btnRequ1()->geometry(), QRect(190 - side, field.eValue().y(), side, side));
    EXPECT_EQ(field.eValue().width(), 190 - 2 * side - 4);
    EXPECT_EQ(field.eValue().nextInFocusChain(), field.btnRequ2());

    field.OnRequest2Value = [](QString& value, bool& accept) { value = "refused", accept = false; };
    field.btnRequ2()->click();
    field.btnRequ1()->click();
    EXPECT_FALSE(field.Modified);
    field.OnRequest1Value = [](QString&, bool&) {};
    field.btnRequ1()->click();
    EXPECT_TRUE(field.Modified);
    EXPECT_EQ(field.Value(), "");
}

TEST(EditExtStr, OnlyItsOwnDisablingClearsIt) {
    QTabWidget tabs;
    auto* field = new TEditExtStr(tabs.widget(tabs.addTab(new QWidget, "Intro")));
    field->SetCaption("Datei");
    EXPECT_EQ(field->CaptionPath(), "Intro | Datei");

    field->ClearIfDisabled = true;
    field->ValueEmptyAllowed = false;
    field->SetValue("x");
    tabs.setEnabled(false);
    EXPECT_EQ(field->Value(), "x");
    field->SetEnabled(false);
    EXPECT_EQ(field->Value(), "");
}

TEST(EditExtStr, HandsDropsToItsOwner) {
    TEditExtStr field;
    field.OnDragOver = [](const QMimeData& data) { return data.hasText(); };
    QObject::connect(&field, &TEditExtMain::OnDragDrop,
                     [&](const QMimeData& data) { field.SetValue(data.text().toUpper()); });
    QMimeData data;
    data.setText("dropped");
    QDragEnterEvent enter({1, 1}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop({1, 1}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&field.eValue(), &enter);
    QApplication::sendEvent(&field.eValue(), &drop);
    EXPECT_EQ(field.Value(), "DROPPED");
}
