#include "support/TempHome.h"

#include <QDir>

TTempHome::TTempHome() {
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMPDIR", "tmp"},
        {"TMP", "tmp"},
    };
    for (const auto& [variable, name] : folders) {
        const QString folder = *this / name;
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FOldValues.insert(variable, qgetenv(variable));
        qputenv(variable, QFile::encodeName(folder));
    }
}

TTempHome::~TTempHome() {
    for (const auto& [variable, value] : FOldValues.asKeyValueRange()) {
        if (value.isEmpty())
            qunsetenv(variable);
        else
            qputenv(variable, value);
    }
}
