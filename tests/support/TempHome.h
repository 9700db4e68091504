#pragma once

#include "support/TempDir.h"

#include <QMap>

/// Points the home, XDG and temporary folders of this process and its children at a folder of their own.
/// The test program sets one up around every test.
class TTempHome : public TTempDir {
public:
    TTempHome();
    ~TTempHome();

private:
    QMap<QByteArray, QByteArray> FOldValues;
};
