#include "toolkit/ui/MessageDlg.h"

#include "support/Test.h"

#include <QMessageBox>
#include <QTest>

TEST(MessageDlg, GivesThePressedButtonOrCancel) {
    SetMessageHandler({});
    const TMessage question{
        .Text = "<b>Ende?", .Type = mtConfirmation, .Buttons = {mrYes, mrNo}, .DefaultButton = mrNo};

    OnNextDialog([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Bestätigung");
        EXPECT_EQ(static_cast<QMessageBox&>(box).textFormat(), Qt::PlainText);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(MessageDlg(question), mrNo);

    OnNextDialog([](QDialog& box) { box.close(); });
    EXPECT_EQ(MessageDlg(question), mrCancel);
}

TEST(Application, ShowsAnExceptionThatNoHandlerCaught) {
    struct TFailing : QObject {
        bool event(QEvent*) override { throw std::runtime_error("Kaputt"); }
    } failing;
    const TScriptedMessages messages;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(messages.Texts(), ElementsAre("Kaputt"));
}
