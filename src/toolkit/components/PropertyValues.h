#pragma once

#include "toolkit/components/StreamValue.h"

#include <optional>

// Between the values that properties have and the values that a stream holds.

/// What follows the name of a property of this type in a stream: ".Strings", ".Data" or nothing.
QLatin1String StoredSuffixOf(QMetaType type);

/// Nothing for a value that a stream leaves out: an empty picture.
std::optional<TStreamValue> ToStreamValue(const QVariant& value);

/// Invalid when the value does not suit the type. Throws EReadError for a picture that is cut short.
QVariant FromStreamValue(const TStreamValue& value, QMetaType type);

/// `value` as `type`, where names stand for members, colours and cursors. Invalid when that makes no sense.
QVariant Coerced(const QVariant& value, QMetaType type);

/// The member name of a Q_ENUM value ("btsColor"); empty for anything else.
QString EnumName(const QVariant& value);
