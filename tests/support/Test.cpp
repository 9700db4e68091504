#include "support/Test.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

bool Eventually(const std::function<bool()>& condition, int timeoutMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}

void OnNextDialog(std::function<void(QDialog&)> operate) {
    auto* poll = new QTimer(qApp);
    const QPointer alreadyOpen = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == alreadyOpen)
            return;
        poll->stop();
        operate(*dialog);
        poll->deleteLater();
    });
    poll->start(1);
}
