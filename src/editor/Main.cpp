#include "editor/MainDlg.h"
#include "editor/SplashDlg.h"
#include "foundation/text/FixedFormats.h"
#include "toolkit/ui/Application.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

void Edit() {
    auto splash = std::make_unique<TSplashDlg>();
    splash->show();
    splash->ShowNextStep(20);
    TEditorContext context;
    splash->ShowNextStep(40);
    TMainDlg window(context);
    splash->ShowNextStep(100);
    window.show();
    splash.reset();

    QMetaObject::invokeMethod(&window, &TMainDlg::Start, Qt::QueuedConnection);
    QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const TApplication application(argc, argv);
    FixFormatSettings();
    QApplication::setApplicationName("Vantrelo Lumid Editor");
    QApplication::setWindowIcon(Icon("programs/editor"));
    try {
        Edit();
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
        return 1;
    }
}
