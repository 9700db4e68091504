#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <variant>

enum TRegistryRoot { rrCurrentUser, rrLocalMachine };

using TRegistryValue = std::variant<QString, qint32, QByteArray>;

/// Names one key of the system's settings database, whether it exists or not. Nothing is held open or cached, so
/// every change is seen by other programs at once. Backslashes separate the levels, and names ignore case.
class TRegistryKey {
public:
    TRegistryKey(TRegistryRoot root, const QString& path)
        : FRoot(root), FPath(path.split(u'\\', Qt::SkipEmptyParts).join(u'\\')) {}

    TRegistryKey SubKey(const QString& name) const { return {FRoot, FPath + u'\\' + name}; }
    QString Path() const { return FPath; }

    bool Exists() const;
    QStringList SubKeyNames() const;
    QStringList ValueNames() const;
    std::optional<TRegistryValue> Read(const QString& name) const;

    // These are false when the user may not make the change.

    /// True also for a key that exists and can be written.
    bool Create() const;
    /// Creates the key when it is missing.
    bool Write(const QString& name, const TRegistryValue& value) const;
    bool DeleteValue(const QString& name) const;
    /// Removes the key with everything below it.
    bool Delete() const;

private:
    TRegistryRoot FRoot;
    QString FPath;
};
