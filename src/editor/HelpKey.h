#pragma once

#include <QObject>

/// Makes F1 open the help page of whatever has the focus, in every window of the program.
class THelpKey : public QObject {
public:
    THelpKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
