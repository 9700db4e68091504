#include "packer/PackFolder.h"
#include "toolkit/Exception.h"
#include "toolkit/graphics/Font.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    InstallFontSubstitutes();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "usage: lumid_pack SOURCE_FOLDER TARGET_FOLDER\n";
        return 2;
    }
    try {
        PackFolder(arguments[1], arguments[2]);
        return 0;
    } catch (const Exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
