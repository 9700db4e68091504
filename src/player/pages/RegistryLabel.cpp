#include "player/pages/RegistryLabel.h"

#include "menu/controls/QivLabel.h"
#include "platform/Registry.h"
#include "player/util/Lookups.h"

namespace {

const QString Marker = QStringLiteral("JIX_Reg:");

/// None for a missing or binary value.
std::optional<QString> ReadAsText(const QString& path) {
    const auto value = TRegistryKey(rrCurrentUser, path.section(u'\\', 0, -2)).Read(path.section(u'\\', -1));
    if (value && std::holds_alternative<qint32>(*value))
        return QString::number(std::get<qint32>(*value));
    if (value && std::holds_alternative<QString>(*value))
        return std::get<QString>(*value);
    return std::nullopt;
}

} // namespace

void UpdateRegistryLabel(TQivLabel& label) {
    if (!label.Caption().startsWith(Marker, Qt::CaseInsensitive))
        return;
    const QStringList items = label.Caption().mid(Marker.size()).split(u';');
    const QString fallback = GetPrefixedValue(items, "Default", "=", {});
    const std::optional<QString> value = ReadAsText(GetPrefixedValue(items, "ReadKey", "=", {}));
    label.SetCaption(value ? GetPrefixedValue(items, "Result:" + *value, "=", fallback) : fallback);
}
