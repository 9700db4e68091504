#include "foundation/text/FixedFormats.h"
#include "foundation/text/Params.h"
#include "platform/ProgramMessages.h"
#include "player/MainDlg.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/ui/Application.h"
#include "toolkit/ui/Icons.h"

#include <QFontDatabase>

#include <future>

namespace {

TLoadResult Play() {
    const TStartup startup = TStartup::FromParams(ProgramDir());
    TMainDlg window(startup);
    SetStandardDialogLanguage(window.Menu().TL.Value("StandardDialogLanguage"));
    if (HasParam("about")) {
        window.ShowAbout();
        return lrEnded;
    }

    const TLoadResult result = window.LoadFile(startup.MenuFileName);
    if (result == lrReady) {
        // Unlike quit() this does not ask the window once more whether it may close.
        QObject::connect(
            &window, &TMainDlg::OnClosed, qApp, [] { QApplication::exit(); }, Qt::QueuedConnection);
        window.ShowMenu();
        QApplication::exec();
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const TApplication application(argc, argv);
    // The font database takes a while to fill; it does so while the menu is read.
    const auto fonts = std::async(std::launch::async, [] { QFontDatabase::families(); });
    FixFormatSettings();
    QApplication::setApplicationName("Vantrelo Lumid Reader");
    QApplication::setWindowIcon(Icon("programs/player"));
    QApplication::setQuitOnLastWindowClosed(false);

    TLoadResult result = lrEnded;
    try {
        result = Play();
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
    if (result != lrOpenElsewhere && HasParamValue("restore"))
        BroadcastMessage(RestoreCallerMessage, StrToIntDef(GetParamValue("restore"), 0));
}
