#include "toolkit/ui/Icons.h"

#include "toolkit/ui/LazyIcon.h"

#include <QFile>

QIcon Icon(const QString& name) {
    // The reference also keeps the linker from dropping the resource out of the static library.
    Q_INIT_RESOURCE(icons);
    const QString file = ":/icons/" + name + ICON_SUFFIX;
    Q_ASSERT_X(QFile::exists(file), "data/icons.txt lacks", qPrintable(name));
    return LazyIcon([file] { return QIcon(file); });
}
