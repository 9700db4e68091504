#include "toolkit/ui/Application.h"

#include "toolkit/graphics/Font.h"
#include "toolkit/ui/MessageDlg.h"

#include <QLibraryInfo>
#include <QThread>
#include <QTranslator>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutes();
    auto* german = new QTranslator(this);
    if (german->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(german);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (QThread::currentThread() != thread())
            throw;
        ShowError(QString::fromUtf8(error.what()));
        return true;
    }
}
