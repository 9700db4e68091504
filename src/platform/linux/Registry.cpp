#include "platform/Registry.h"

#include "platform/SpecialFolders.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <functional>

// The user's hive is one JSON file that lists the keys by their full paths. There is no machine hive.

namespace {

constexpr int LockTimeoutMs = 5000;

struct TNamedValue {
    QString Name;
    TRegistryValue Value;
    bool operator==(const TNamedValue&) const = default;
};

struct TStoredKey {
    QString Path;
    QList<TNamedValue> Values;
    bool operator==(const TStoredKey&) const = default;
};

using THive = QList<TStoredKey>;

QString HiveFolder() {
    return SpecialFolderPath(sfAppData) + "/Vantrelo";
}

QString HiveFile() {
    return HiveFolder() + "/registry.json";
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsBelow(const QString& path, const QString& parent) {
    return parent.isEmpty() || path.startsWith(parent + u'\\', Qt::CaseInsensitive);
}

bool IsAtOrBelow(const QString& path, const QString& parent) {
    return SameName(path, parent) || IsBelow(path, parent);
}

TNamedValue ValueFromJson(const QJsonObject& json) {
    const QString name = json["name"].toString();
    if (json.contains("integer"))
        return {name, json["integer"].toInt()};
    if (json.contains("binary"))
        return {name, QByteArray::fromHex(json["binary"].toString().toLatin1())};
    return {name, json["text"].toString()};
}

QJsonObject ValueToJson(const TNamedValue& named) {
    if (const auto* number = std::get_if<qint32>(&named.Value))
        return {{"name", named.Name}, {"integer", *number}};
    if (const auto* bytes = std::get_if<QByteArray>(&named.Value))
        return {{"name", named.Name}, {"binary", QString::fromLatin1(bytes->toHex())}};
    return {{"name", named.Name}, {"text", std::get<QString>(named.Value)}};
}

/// A missing or damaged file is an empty hive.
THive LoadHive(TRegistryRoot root) {
    QFile file(HiveFile());
    if (root != rrCurrentUser || !file.open(QIODevice::ReadOnly))
        return {};
    THive hive;
    for (const QJsonValue json : QJsonDocument::fromJson(file.readAll()).array()) {
        TStoredKey& key = hive.emplaceBack(TStoredKey{json["path"].toString()});
        for (const QJsonValue value : json["values"].toArray())
            key.Values.append(ValueFromJson(value.toObject()));
    }
    return hive;
}

bool SaveHive(const THive& hive) {
    QJsonArray keys;
    for (const TStoredKey& key : hive) {
        QJsonArray values;
        for (const TNamedValue& value : key.Values)
            values.append(ValueToJson(value));
        keys.append(QJsonObject{{"path", key.Path}, {"values", values}});
    }
    QSaveFile file(HiveFile());
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(keys).toJson()) >= 0 && file.commit();
}

/// The lock keeps two programs from undoing each other's changes.
bool ChangeHive(TRegistryRoot root, const std::function<void(THive&)>& change) {
    if (root != rrCurrentUser || !QDir().mkpath(HiveFolder()))
        return false;
    QLockFile lock(HiveFile() + ".lock");
    if (!lock.tryLock(LockTimeoutMs))
        return false;
    const THive before = LoadHive(root);
    THive after = before;
    change(after);
    return after == before || SaveHive(after);
}

TStoredKey* FindKey(THive& hive, const QString& path) {
    const auto found = std::ranges::find_if(hive, [&](const TStoredKey& key) { return SameName(key.Path, path); });
    return found == hive.end() ? nullptr : &*found;
}

TStoredKey& FindOrAddKey(THive& hive, const QString& path) {
    TStoredKey* key = FindKey(hive, path);
    return key ? *key : hive.emplaceBack(TStoredKey{path});
}

QList<TNamedValue> LoadValues(TRegistryRoot root, const QString& path) {
    THive hive = LoadHive(root);
    return FindOrAddKey(hive, path).Values;
}

} // namespace

bool TRegistryKey::Exists() const {
    return std::ranges::any_of(LoadHive(FRoot), [&](const TStoredKey& key) { return IsAtOrBelow(key.Path, FPath); });
}

QStringList TRegistryKey::SubKeyNames() const {
    QStringList names;
    for (const TStoredKey& key : LoadHive(FRoot)) {
        if (!IsBelow(key.Path, FPath))
            continue;
        const QString name = key.Path.mid(FPath.size()).section(u'\\', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

QStringList TRegistryKey::ValueNames() const {
    QStringList names;
    for (const TNamedValue& value : LoadValues(FRoot, FPath))
        names.append(value.Name);
    return names;
}

std::optional<TRegistryValue> TRegistryKey::Read(const QString& name) const {
    for (const TNamedValue& value : LoadValues(FRoot, FPath)) {
        if (SameName(value.Name, name))
            return value.Value;
    }
    return std::nullopt;
}

bool TRegistryKey::Create() const {
    // Every start asks for keys that exist, and taking the lock waits for the disk.
    THive stored = LoadHive(FRoot);
    return FindKey(stored, FPath) || ChangeHive(FRoot, [&](THive& hive) { FindOrAddKey(hive, FPath); });
}

bool TRegistryKey::Write(const QString& name, const TRegistryValue& value) const {
    return ChangeHive(FRoot, [&](THive& hive) {
        QList<TNamedValue>& values = FindOrAddKey(hive, FPath).Values;
        const auto found = std::ranges::find_if(values, [&](const auto& old) { return SameName(old.Name, name); });
        if (found == values.end())
            values.append({name, value});
        else
            found->Value = value;
    });
}

bool TRegistryKey::DeleteValue(const QString& name) const {
    return ChangeHive(FRoot, [&](THive& hive) {
        if (TStoredKey* key = FindKey(hive, FPath))
            key->Values.removeIf([&](const TNamedValue& value) { return SameName(value.Name, name); });
    });
}

bool TRegistryKey::Delete() const {
    return ChangeHive(FRoot, [&](THive& hive) {
        hive.removeIf([&](const TStoredKey& key) { return IsAtOrBelow(key.Path, FPath); });
    });
}
