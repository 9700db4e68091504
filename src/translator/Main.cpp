#include "toolkit/Exception.h"
#include "toolkit/ui/Application.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"
#include "translator/MainDlg.h"

int main(int argc, char** argv) {
    const TApplication application(argc, argv);
    QApplication::setApplicationName("Vantrelo Translator");
    QApplication::setWindowIcon(Icon("programs/translator"));
    try {
        TMainDlg window;
        window.Start();
        return QApplication::exec();
    } catch (const Exception& error) {
        ShowError(error.Message());
        return EXIT_FAILURE;
    }
}
