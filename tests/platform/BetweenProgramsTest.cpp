#include "platform/InstanceLock.h"
#include "platform/ProgramMessages.h"
#include "platform/linux/RuntimeFolder.h"
#include "support/Test.h"

#include <QDir>
#include <QSignalSpy>

namespace {

/// Makes the only listener look like one of another process.
void MoveListenerTo(int process) {
    QDir folder(RuntimeFolder("msg"));
    const QString socket = folder.entryList(QDir::System).value(0);
    ASSERT_TRUE(folder.rename(socket, socket.section(u'.', 0, 0) + QString(".%1.1").arg(process)));
}

constexpr int LivingProcess = 1;
constexpr int DeadProcess = 999'999'999;

} // namespace

TEST(InstanceLock, HasOneHolderPerNameAtATime) {
    {
        const TInstanceLock first("D:\\a\\b.jix");
        EXPECT_FALSE(first.IsHeldElsewhere());
        EXPECT_TRUE(TInstanceLock("D:\\a\\b.jix").IsHeldElsewhere());
        EXPECT_TRUE(TInstanceLock("D:\\a\\b.jix").IsHeldElsewhere()) << "a loser must not release the lock";
        EXPECT_FALSE(TInstanceLock("D:\\ab.jix").IsHeldElsewhere());
    }
    EXPECT_FALSE(TInstanceLock("D:\\a\\b.jix").IsHeldElsewhere());
}

TEST(ProgramMessages, ReachEveryListenerOfTheName) {
    const TMessageListener first("restore"), second("restore"), other("other");
    QSignalSpy firstGot(&first, &TMessageListener::OnMessage);
    QSignalSpy secondGot(&second, &TMessageListener::OnMessage);
    QSignalSpy otherGot(&other, &TMessageListener::OnMessage);

    BroadcastMessage("restore", 2147483646);
    ASSERT_TRUE(Eventually([&] { return !firstGot.isEmpty() && !secondGot.isEmpty(); }));
    EXPECT_EQ(firstGot[0][0].toInt(), 2147483646);
    EXPECT_TRUE(otherGot.isEmpty());
}

TEST(ProgramMessages, GiveUpOnAListenerThatHangsButStillReachItLater) {
    const TMessageListener listener("restore");
    QSignalSpy got(&listener, &TMessageListener::OnMessage);
    MoveListenerTo(LivingProcess);

    BroadcastMessage("restore", 5);
    EXPECT_TRUE(Eventually([&] { return got.size() == 1; }));
}

TEST(ProgramMessages, ClearAwayWhatACrashedListenerLeft) {
    const TMessageListener listener("restore");
    MoveListenerTo(DeadProcess);

    BroadcastMessage("restore");
    EXPECT_THAT(QDir(RuntimeFolder("msg")).entryList(QDir::System), IsEmpty());
}
