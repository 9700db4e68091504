#include "toolkit/ui/Application.h"

#include "toolkit/graphics/Font.h"
#include "toolkit/ui/MessageDlg.h"

#include <QLibraryInfo>
#include <QPointer>
#include <QThread>
#include <QTranslator>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutes();
    SetStandardDialogLanguage("de");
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

void SetStandardDialogLanguage(const QString& language) {
    static QPointer<QTranslator> translator;
    delete translator;
    translator = new QTranslator(qApp);
    if (translator->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
