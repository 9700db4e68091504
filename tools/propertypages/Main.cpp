#include "designer/inspector/PropertyHelpPages.h"
#include "toolkit/Exception.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: lumid_property_pages TARGET_FOLDER\n";
        return 2;
    }
    try {
        GeneratePropertyHelpPages(arguments[1]);
        return 0;
    } catch (const Exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
