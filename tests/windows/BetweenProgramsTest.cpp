#include "platform/Desktop.h"
#include "platform/InstanceLock.h"
#include "platform/ProgramMessages.h"
#include "platform/Shell.h"
#include "windows/Probe.h"

#include <QAction>
#include <QSignalSpy>

TEST(InstanceLock, HasOneHolderPerNameAtATime) {
    for (const QString& name : {QString("D:\\a\\b.jix"), QString(400, u'x')}) {
        std::optional<TInstanceLock> first(name);
        EXPECT_FALSE(first->IsHeldElsewhere());
        const TInstanceLock loser(name);
        EXPECT_TRUE(loser.IsHeldElsewhere());
        EXPECT_FALSE(TInstanceLock(name + '2').IsHeldElsewhere());
        first.reset();
        EXPECT_FALSE(TInstanceLock(name).IsHeldElsewhere()) << "a loser must not keep the lock alive";
    }
}

TEST(ProgramMessages, ReachTheListenersOfTheNameFromAnotherProgram) {
    const TProbe probe;
    const TMessageListener listener("LUMID_TEST"), other("LUMID_OTHER");
    delete new TMessageListener("LUMID_TEST");
    QSignalSpy got(&listener, &TMessageListener::OnMessage);
    QSignalSpy otherGot(&other, &TMessageListener::OnMessage);

    ShellStart({.FileName = probe.Program, .Params = "send LUMID_TEST 2147483646"});
    ASSERT_TRUE(Eventually([&] { return !got.isEmpty(); }));
    EXPECT_THAT(probe.Report(), SizeIs(4));

    // What any other Windows program would send.
    SendMessageTimeoutW(HWND_BROADCAST, RegisterWindowMessageW(L"LUMID_TEST"), 0, 7, SMTO_NORMAL, 1000, nullptr);
    EXPECT_THAT(got, ElementsAre(ElementsAre(2147483646), ElementsAre(7)));
    EXPECT_THAT(otherGot, IsEmpty());
}

TEST(SystemMenu, KeepsItsEntryWhenTheWindowGetsANewHandle) {
    constexpr UINT Command = 1025;
    QWidget window;
    QSignalSpy chosen(AddSystemMenuEntry(window, "Info über..."), &QAction::triggered);
    QWidget parent;
    for (int round = 1; round <= 2; ++round) {
        window.show();
        const auto handle = reinterpret_cast<HWND>(window.winId());
        wchar_t caption[32] = {};
        GetMenuStringW(GetSystemMenu(handle, false), Command, caption, std::size(caption), MF_BYCOMMAND);
        EXPECT_EQ(QString::fromWCharArray(caption), "Info über...");
        SendMessageW(handle, WM_SYSCOMMAND, Command, 0);
        EXPECT_TRUE(Eventually([&] { return chosen.size() == round; }));

        window.setParent(&parent);
        window.setParent(nullptr);
    }
}
