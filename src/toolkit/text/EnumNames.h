#pragma once

#include "toolkit/text/Text.h"

#include <QMetaEnum>

/// The member name of a Q_ENUM value; empty for a value that is no member.
template <typename TEnum>
QString EnumToStr(TEnum value) {
    return QString::fromLatin1(QMetaEnum::fromType<TEnum>().valueToKey(value));
}

/// The member of that name in any case, or else the fallback.
template <typename TEnum>
TEnum StrToEnum(QStringView name, TEnum fallback) {
    const QMetaEnum members = QMetaEnum::fromType<TEnum>();
    for (int i = 0; i < members.keyCount(); ++i) {
        if (SameText(name, QString::fromLatin1(members.key(i))))
            return static_cast<TEnum>(members.value(i));
    }
    return fallback;
}
