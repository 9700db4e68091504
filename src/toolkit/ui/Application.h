#pragma once

#include <QApplication>

/// The application object of all three programs: Qt's own texts are German, and an exception that no handler
/// caught ends in an error box instead of ending the program.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
