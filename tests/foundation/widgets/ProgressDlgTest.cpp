#include "foundation/widgets/ProgressDlg.h"
#include "foundation/tables/TokenizerCSV.h"
#include "support/Test.h"

#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

namespace {

/// A progress dialog and a window for it to show over.
class ProgressDlg : public testing::Test {
protected:
    ProgressDlg() {
        Window.show();
        QObject::connect(&Dialog, &TProgressDlg::OnCancel, [this] { ++Cancels; });
    }

    template <typename T>
    T& Find(const QString& name = {}) {
        return *Window.findChildren<T*>(name).last();
    }

    QPushButton Window;
    TProgressDlg Dialog;
    int Cancels = 0;
};

} // namespace

TEST_F(ProgressDlg, ShowsCountsAndScalesLargeMaxima) {
    Dialog.ShowSubProgress = Dialog.PosInCaptionSub = true;
    Dialog.InitBars(5'000'000'000, 10);
    Dialog.SubCaption("Datei");
    Dialog.Show(&Window);
    EXPECT_EQ(Find<QLabel>("lSub").text(), "Datei 1/10");
    const QSize size = Find<TProgressForm>().size();

    Dialog.MainPosition(2'500'000'000);
    Dialog.SubNext();
    Dialog.SubCaption("C:\\" + QString("Ordner\\").repeated(50) + "a.txt");
    EXPECT_EQ(Find<QProgressBar>("pBarMain").value(), 1'073'741'824);
    EXPECT_EQ(Find<QProgressBar>("pBarSub").value(), 1);
    EXPECT_TRUE(Find<QLabel>("lSub").text().endsWith("a.txt 2/10"));
    EXPECT_EQ(Find<TProgressForm>().sizeHint(), size);

    Dialog.ShowSubProgress = false;
    Dialog.Show(&Window);
    EXPECT_LT(Find<TProgressForm>().height(), size.height());
    EXPECT_EQ(Find<QProgressBar>("pBarMain").value(), 0);
}

TEST_F(ProgressDlg, EstimatesTheRemainingTime) {
    EXPECT_EQ(ProgressTimeLine(25, 100, 10), "Verstrichen: 00:00:10      25%      Restzeit: 00:00:30");
    EXPECT_EQ(ProgressTimeLine(0, 0, 90'061), "Verstrichen: 01:01:01      0%      Restzeit: ?");
}

TEST_F(ProgressDlg, KeepsInputFromItsParentUntilClosed) {
    int clicks = 0;
    QObject::connect(&Window, &QPushButton::clicked, [&] { ++clicks; });
    Dialog.Close();
    Dialog.Show(&Window);
    QTest::mouseClick(&Window, Qt::LeftButton);
    Dialog.HideTempBegin();
    EXPECT_FALSE(Find<TProgressForm>().isVisible());
    QTest::mouseClick(&Window, Qt::LeftButton);
    Dialog.HideTempEnd();
    EXPECT_TRUE(Find<TProgressForm>().isVisible());
    EXPECT_EQ(clicks, 0);

    Dialog.Close();
    QTest::mouseClick(&Window, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Dialog.Visible());
}

TEST_F(ProgressDlg, CancelsExactlyWhenTheAnswerIsYes) {
    const std::function<void()> routes[] = {
        [&] { QTest::mouseClick(&Find<QPushButton>("btnAbort"), Qt::LeftButton); },
        [&] { QTest::keyClick(&Find<TProgressForm>(), Qt::Key_Escape); },
        [&] { Find<TProgressForm>().close(); },
    };
    for (const auto& askToCancel : routes) {
        const TScriptedMessages messages({mrNo, mrYes});
        Cancels = 0;
        Dialog.Show(&Window);
        askToCancel();
        EXPECT_FALSE(Dialog.Cancel);
        EXPECT_TRUE(Find<TProgressForm>().isVisible());
        askToCancel();
        EXPECT_TRUE(Dialog.Cancel);
        EXPECT_FALSE(Find<TProgressForm>().isVisible());
        Dialog.Close();
        EXPECT_EQ(Cancels, 1);
        EXPECT_THAT(messages.Texts(), ElementsAre("Wirklich abbrechen?", "Wirklich abbrechen?"));
    }
}

TEST_F(ProgressDlg, ClosesWhenTheWorkEndsDuringTheQuestion) {
    QPointer<QDialog> asking;
    const TMessageHandler previous = SetMessageHandler([&](const TMessage&) {
        // The worker's end arrives through the event loop of the question.
        QEventLoop question;
        QTimer::singleShot(0, &question, [&] {
            Dialog.Close();
            QTimer::singleShot(0, &question, &QEventLoop::quit);
        });
        question.exec();
        EXPECT_TRUE(asking);
        return mrNo;
    });
    OnNextDialog([&](QDialog& form) {
        asking = &form;
        form.reject();
    });
    Dialog.Show(nullptr);
    SetMessageHandler(previous);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Cancels, 0);
}

TEST_F(ProgressDlg, StartsAReaderThreadAndOutlastsBeingHidden) {
    const TTempDir dir;
    TQivTokenizerCSV csv;
    csv.WaitForEventName = Dialog.SetEventName = "import";
    csv.OnProgressStart = [&](qint64) { Dialog.HideTempBegin(); };
    csv.OnRecordEnd = [&] { Dialog.HideTempEnd(); };
    csv.OnProgressEnd = [&] { Dialog.Close(); };
    csv.SplitFile(dir.Write("a.csv", "a\nb"), false);
    Dialog.Show(nullptr);
    EXPECT_EQ(csv.RecordCount(), 2);
    EXPECT_FALSE(csv.ThreadRunning());
}
