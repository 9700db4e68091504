#include "foundation/widgets/KeyFilters.h"

#include "foundation/text/NumberTexts.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool FilterKey(QChar key, const QString& forbidden) {
    constexpr QStringView EditingKeys = u"\x03\b\x16\x18\x1A";
    const bool isControl = !key.isNull() && key < u' ';
    if (EditingKeys.contains(key) || !(isControl || forbidden.contains(key)))
        return true;
    QApplication::beep();
    return false;
}

/// Swallows the key presses that a function refuses.
class TKeyFilter : public QObject {
public:
    TKeyFilter(QObject* parent, std::function<bool(QChar)> accepts) : QObject(parent), FAccepts(std::move(accepts)) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        return typed.size() == 1 && typed[0].isPrint() && !FAccepts(typed[0]);
    }

private:
    std::function<bool(QChar)> FAccepts;
};

} // namespace

bool FilterFileNameKey(QChar key, const QString& extra) {
    return FilterKey(key, "/*?\"<>|\\:" + extra);
}

bool FilterPathKey(QChar key) {
    // Where "/" is the system's separator, no path could be typed without it.
    return FilterKey(key, HostPathStyle() == pathPosix ? "*?\"<>|" : "/*?\"<>|");
}

bool FilterHexKey(QChar key) {
    const bool isDigit = IsHexText(key, false);
    if (!isDigit)
        QApplication::beep();
    return isDigit;
}

void InstallKeyFilter(QWidget& edit, std::function<bool(QChar key)> accepts) {
    edit.installEventFilter(new TKeyFilter(&edit, std::move(accepts)));
}
