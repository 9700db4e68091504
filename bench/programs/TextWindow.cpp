// The least that a program which shows text can cost: unlike an empty window it has to load the system's fonts.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel window("Eine Zeile Text");
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
