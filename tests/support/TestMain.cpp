#include "platform/Paths.h"
#include "support/Locations.h"
#include "support/TempHome.h"
#include "support/Test.h"
#include "toolkit/text/FormatSettings.h"
#include "toolkit/ui/Application.h"

#include <optional>

namespace {

/// Starts every test with an empty home, German formats, and no message box allowed.
class TFreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        FHome.emplace();
        FormatSettings() = {};
        SetMessageHandler([](const TMessage& message) {
            ADD_FAILURE() << "Unexpected message box: " << message.Text;
            return mrCancel;
        });
    }

    void OnTestEnd(const testing::TestInfo&) override { FHome.reset(); }

    std::optional<TTempHome> FHome;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The Windows services need real windows, and Wine has a screen of its own for them.
    if (HostPathStyle() != pathWindows)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LUMID_SOUND_OUTPUT", "none");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(variable);

    const TTempHome home;
    const TApplication application(argc, argv);
    // Where the web module lies; the player finds it beside itself.
    QCoreApplication::addLibraryPath(StagePath("Reader"));
    testing::UnitTest::GetInstance()->listeners().Append(new TFreshStart);
    return RUN_ALL_TESTS();
}
