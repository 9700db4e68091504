#include "SampleControls.h"
#include "support/Test.h"
#include "toolkit/ui/CursorClip.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

TEST(Control, OwnerKeepsNamesUniqueAndDeletesWhatIsLeft) {
    TSampleBox parent;
    auto owner = std::make_unique<QObject>();
    const auto add = [&] {
        auto* text = new TSampleText(&parent);
        text->SetOwner(owner.get());
        text->SetName(UniqueComponentName(owner.get(), "Text"));
        return text;
    };
    auto *first = add(), *second = add();
    EXPECT_THROW(second->SetName("TEXT1"), EComponentError);
    EXPECT_THROW(second->SetName("1st"), EComponentError);
    second->SetName("Other");
    EXPECT_EQ(FindComponent(owner.get(), "other"), second);
    EXPECT_EQ(FindComponent(owner.get(), "Text2"), nullptr);
    delete first;
    EXPECT_EQ(add()->Name(), "Text1");

    owner.reset();
    EXPECT_THAT(parent.Controls(), IsEmpty());
}

TEST(Control, TextsStayBelowWindowedSiblings) {
    TSampleBox root;
    const auto controls = ReadSample(root, "object W1: TSampleBox end object G1: TSampleText end "
                                           "object W2: TSampleBox end object G2: TSampleText end");
    EXPECT_THAT(NamesOf(root.Controls()), ElementsAre("G1", "G2", "W1", "W2"));
    controls[1]->BringToFront();
    controls[2]->SendToBack();
    EXPECT_THAT(NamesOf(root.Controls()), ElementsAre("G2", "G1", "W2", "W1"));
}

TEST(Control, TabKeyFollowsTheOrderOfEachParent) {
    TSampleBox root;
    ReadSample(root, R"(
        object C: TSampleBox TabOrder = 9 TabStop = True end
        object Group: TSampleBox TabOrder = 1
          object B2: TSampleBox TabOrder = 1 TabStop = True end
          object B1: TSampleBox TabOrder = 0 TabStop = True end
        end
        object A: TSampleBox TabOrder = 0 TabStop = True end)");
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    const auto walk = [&] {
        FindComponent(&root, "A")->setFocus();
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(root.focusWidget(), Qt::Key_Tab);
            visited.append(root.focusWidget()->objectName());
        }
        return visited;
    };
    EXPECT_THAT(walk(), ElementsAre("B1", "B2", "C"));

    auto* group = FindComponent<TSampleBox>(&root, "Group");
    group->SetTabOrder(50);
    EXPECT_EQ(group->TabOrder(), 2);
    EXPECT_THAT(walk(), ElementsAre("C", "B1", "B2"));
}

TEST(Control, InheritsLookUntilItHasItsOwnButNeverTheEnabledFlag) {
    TSampleBox root;
    auto* box = new TSampleBox(&root);
    auto* text = new TSampleText(box);
    root.SetColor(clRed);
    EXPECT_EQ(text->Color(), clRed);
    box->SetColor(clBlue);
    root.SetColor(clLime);
    EXPECT_EQ(text->Color(), clBlue);
    box->SetParentColor(true);
    EXPECT_EQ(text->Color(), clLime);

    root.SetEnabled(false);
    EXPECT_TRUE(text->Enabled());
}

TEST(Control, AlignedAndAnchoredChildrenFollowAHiddenParent) {
    TSampleBox root;
    root.SetBounds(0, 0, 100, 100);
    const auto controls = ReadSample(root, R"(
        object Fill: TSampleText Align = alClient end
        object Bar: TSampleText Height = 10 Align = alBottom end
        object Side: TSampleText Width = 20 Align = alLeft end
        object Pin: TSampleText Left = 5 Top = 80 Width = 90 Height = 9 Anchors = [akLeft, akRight, akBottom] end)");
    root.SetBounds(0, 0, 200, 150);
    EXPECT_EQ(controls[0]->geometry(), QRect(20, 0, 180, 140));
    EXPECT_EQ(controls[1]->geometry(), QRect(0, 140, 200, 10));
    EXPECT_EQ(controls[3]->geometry(), QRect(5, 130, 190, 9));
}

TEST(Control, ClicksOnceAndOnlyWhenReleasedInside) {
    TSampleBox root;
    auto* text = new TSampleText(&root);
    root.show();
    QSignalSpy clicks(text, &TControl::OnClick), parentPresses(&root, &TControl::OnMouseDown);
    QTest::mouseDClick(root.windowHandle(), Qt::LeftButton, {}, {5, 5});
    QTest::mouseClick(text, Qt::RightButton);
    QTest::mousePress(text, Qt::LeftButton);
    QTest::mouseRelease(text, Qt::LeftButton, {}, {500, 5});
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(parentPresses.count(), 0);
}

TEST(Control, WrappedWidgetRaisesTheSignalsAndCanBeKeptFromTheMouse) {
    TSampleBox box;
    auto* list = new QListWidget;
    list->addItem("entry");
    box.Wrap(list);
    box.setContentsMargins(2, 2, 2, 2);
    box.SetBounds(0, 0, 100, 80);
    box.SetColor(clYellow);
    box.show();
    EXPECT_EQ(list->geometry(), QRect(2, 2, 96, 76));
    EXPECT_EQ(list->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::yellow));

    QSignalSpy presses(&box, &TControl::OnMouseDown);
    box.LetsMouseThrough = false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {5, 5});
    EXPECT_THAT(list->selectedItems(), IsEmpty());
    box.LetsMouseThrough = true;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {5, 5});
    EXPECT_THAT(list->selectedItems(), SizeIs(1));
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses[0][2].toPoint(), list->viewport()->mapTo(&box, QPoint(5, 5)));
}

TEST(CursorClip, PutsThePointerBackUntilReleased) {
    QWidget window;
    window.setGeometry(100, 100, 200, 200);
    auto* area = new QWidget(&window);
    area->setGeometry(10, 10, 50, 50);
    window.show();
    const auto dragTo = [&](QPoint position) {
        const QPoint global = area->mapToGlobal(position);
        QCursor::setPos(global);
        QMouseEvent move(QEvent::MouseMove, position, global, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(area, &move);
        return area->mapFromGlobal(QCursor::pos());
    };
    ClipCursorToControl(*area);
    EXPECT_EQ(dragTo({90, 20}), QPoint(49, 20));
    ReleaseCursorClip();
    EXPECT_EQ(dragTo({90, 20}), QPoint(90, 20));
}
