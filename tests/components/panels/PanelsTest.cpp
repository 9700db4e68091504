#include "components/panels/CheckGroup.h"
#include "components/panels/XPContainer.h"
#include "foundation/settings/QivIni.h"
#include "support/Test.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

TEST(CheckGroup, FillsColumnByColumnAndReportsEveryChange) {
    TCheckGroup group("Ziel");
    group.SetItems({"a", "b", "c", "d", "e"});
    group.SetColumns(2);
    group.show();
    const QList<QCheckBox*> boxes = group.findChildren<QCheckBox*>();
    EXPECT_EQ(boxes[2]->x(), boxes[0]->x());
    EXPECT_EQ(boxes[3]->y(), boxes[0]->y());

    const QSignalSpy clicks(&group, &TCheckGroup::OnClick);
    group.SetItemIndex(9);
    group.SelAll();
    EXPECT_EQ(clicks.count(), 5);
    group.SetItems({"a", "b"});
    EXPECT_EQ(group.ItemIndex(), 1);
}

TEST(CheckGroup, StoresTheTickedIndexes) {
    const TTempDir folder;
    TQivIni ini(folder / "Settings.ini");
    ini.SetStrings(QStringList{"[Ziel]", "0=12", "1=1", "3=0"});
    TCheckGroup group;
    group.SetItems({"a", "b", "c"});
    group.SelAll();
    group.LoadFromIni(ini, "Ziel");
    group.SelInvert();
    group.SaveToIni(ini, "Ziel");
    EXPECT_THAT(ini.ReadSectionValues("Ziel"), ElementsAre("0=0", "1=2"));
}

TEST(XPContainer, TogglesByItsBarOrItsMastersButton) {
    TXPContainer panel("Aufgaben");
    panel.SetBorderBottom(14);
    QWidget* child = panel.Add(new QWidget);
    child->setFixedHeight(40);
    const auto heightAfterClick = [&](int x) {
        QTest::mouseClick(&panel, Qt::LeftButton, {}, {x, 10});
        return panel.height();
    };
    EXPECT_EQ(heightAfterClick(20), 24 + 40 + 1 + 14);

    TXPContainer master;
    QImage button(19, 19, QImage::Format_RGB32);
    button.fill(Qt::white);
    master.SetBtnPicture1(TPicture(button));
    panel.SetMaster(&master);
    EXPECT_EQ(heightAfterClick(20), 79);
    EXPECT_EQ(heightAfterClick(120), 38);
    EXPECT_TRUE(child->isHidden());
    panel.SetExpandPossible(false);
    EXPECT_EQ(heightAfterClick(120), 38);
}
