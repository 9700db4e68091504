// A window for tests on the test desktop: window_probe TITLE.
// It carries out the commands that arrive on its standard input and writes to its output what happens to it.

#include "platform/Clipboard.h"
#include "platform/Desktop.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QWidget>

#include <iostream>
#include <memory>

namespace {

void Report(const QString& event) {
    std::cout << event.toStdString() << std::endl;
}

/// A blue window that adds typed text to its title and can be dragged by its lower half.
class TProbeWindow : public QWidget {
public:
    TProbeWindow() {
        setPalette(QPalette(Qt::blue, Qt::blue));
        resize(300, 200);
    }

    void Perform(const std::string& command) {
        if (command == "front")
            ActivateWindow(*this);
        else if (command == "minimize-all" || command == "restore-all")
            MinimizeAllWindows(command == "minimize-all");
        else if (command == "hide-taskbar" || command == "show-taskbar")
            ShowTaskBar(command == "show-taskbar");
        else if (command == "take-screenshot-keys") {
            FScreenshotKeys = std::make_unique<TScreenshotKeys>();
            Report(FScreenshotKeys->Work() ? "keys taken" : "keys not taken");
        } else if (command == "release-screenshot-keys") {
            FScreenshotKeys.reset();
            Report("keys released");
        }
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->pos().y() > height() / 2)
            DragWindow(*this);
        Report(QString("click %1 %2").arg(event->pos().x()).arg(event->pos().y()));
    }

    void keyPressEvent(QKeyEvent* event) override { setWindowTitle(windowTitle() + event->text()); }

private:
    std::unique_ptr<TScreenshotKeys> FScreenshotKeys;
};

/// Its size and the colour in its middle, when this program has put it there.
void ReportPicture() {
    const QClipboard& clipboard = *QApplication::clipboard();
    if (const QImage picture = clipboard.image(); clipboard.ownsClipboard() && !picture.isNull()) {
        Report(QString("picture %1x%2 %3")
                   .arg(picture.width())
                   .arg(picture.height())
                   .arg(picture.pixelColor(picture.rect().center()).name()));
    }
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    TProbeWindow window;
    window.setWindowTitle(QApplication::arguments().value(1));
    QObject::connect(AddSystemMenuEntry(window, "&Info"), &QAction::triggered, [] { Report("info"); });
    window.show();
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &ReportPicture);

    // Unbuffered, so that the notifier sees every command that is still waiting.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    const QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        if (std::string command; std::getline(std::cin, command))
            window.Perform(command);
    });
    return QApplication::exec();
}
