#pragma once

#include <QApplication>

/// The application object of all three programs: Qt's own texts are German, and an exception that no handler
/// caught ends in an error box instead of ending the program.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

/// The language of Qt's own texts, as in its file and print dialogs: "de", "it" and so on. Any that Qt has no
/// translation for is English.
void SetStandardDialogLanguage(const QString& language);
