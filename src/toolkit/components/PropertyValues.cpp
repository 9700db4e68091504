#include "toolkit/components/PropertyValues.h"

#include "toolkit/graphics/Cursor.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/ui/MessageDlg.h"

#include <QMetaEnum>

using enum TStreamValue::TKind;

namespace {

template <typename T>
bool Is(QMetaType type) {
    return type == QMetaType::fromType<T>();
}

bool IsEnumeration(QMetaType type) {
    return type.flags().testFlag(QMetaType::IsEnumeration);
}

/// Found through the type itself, so it does not matter under which alias a Q_PROPERTY names it.
QMetaEnum MetaEnumOf(QMetaType type) {
    const QMetaObject* scope = type.metaObject();
    if (!IsEnumeration(type) || !scope)
        return {};
    QByteArray name = type.name();
    name = name.mid(name.lastIndexOf(':') + 1).replace('>', "");
    return scope->enumerator(scope->indexOfEnumerator(name));
}

std::optional<int> MemberNamed(const QMetaEnum& members, const QString& name) {
    for (int i = 0; i < members.keyCount(); ++i) {
        if (name.compare(QLatin1String(members.key(i)), Qt::CaseInsensitive) == 0)
            return members.value(i);
    }
    return std::nullopt;
}

QVariant Converted(QVariant value, QMetaType type) {
    return value.convert(type) ? value : QVariant();
}

QVariant FromNumber(qint64 number, QMetaType type) {
    const QMetaEnum members = MetaEnumOf(type);
    if (members.isValid() && !members.isFlag() && !members.valueToKey(static_cast<int>(number)))
        return {};
    // It belongs to no class, so the meta-object does not know its members.
    if (Is<TModalResult>(type) && (number < mrNone || number > mrNoToAll))
        return {};
    return Converted(number, type);
}

QVariant FromIdent(const QString& ident, QMetaType type) {
    std::optional<int> number;
    if (Is<TColor>(type))
        number = IdentToColor(ident);
    else if (Is<TCursor>(type))
        number = IdentToCursor(ident);
    else
        number = MemberNamed(MetaEnumOf(type), ident);
    return number ? Converted(*number, type) : QVariant();
}

QVariant FromSet(const QStringList& names, QMetaType type) {
    const QMetaEnum members = MetaEnumOf(type);
    if (!members.isFlag())
        return {};
    int bits = 0;
    for (const QString& name : names) {
        const auto member = MemberNamed(members, name);
        if (!member)
            return {};
        bits |= *member;
    }
    return Converted(bits, type);
}

QVariant FromTextList(const std::vector<TStreamValue>& items) {
    QStringList lines;
    for (const auto& item : items) {
        if (item.Kind != vkText)
            return {};
        lines.append(item.Data.toString());
    }
    return lines;
}

QVariant FromBinary(const QByteArray& data, QMetaType type) {
    if (Is<TPicture>(type))
        return QVariant::fromValue(TPicture::FromStored(data));
    return Is<QImage>(type) ? QVariant(BitmapFromStored(data)) : QVariant();
}

bool IsNumber(QMetaType type) {
    return Is<int>(type) || Is<uint>(type) || Is<quint8>(type) || Is<qint16>(type) || Is<quint16>(type) ||
           Is<qint64>(type) || Is<double>(type);
}

TStreamValue FromEnumeration(const QVariant& value) {
    const QMetaType type = value.metaType();
    const int number = value.toInt();
    if (const QMetaEnum members = MetaEnumOf(type); members.isFlag())
        return {vkSet, QString(members.valueToKeys(number)).split(u'|', Qt::SkipEmptyParts)};
    const QString ident = Is<TColor>(type)    ? ColorToIdent(TColor(number))
                          : Is<TCursor>(type) ? CursorToIdent(TCursor(number))
                                              : EnumName(value);
    return ident.isEmpty() ? TStreamValue{vkInteger, qint64(number)} : TStreamValue{vkIdent, ident};
}

} // namespace

QLatin1String StoredSuffixOf(QMetaType type) {
    if (Is<QStringList>(type))
        return QLatin1String(".Strings");
    return Is<TPicture>(type) || Is<QImage>(type) ? QLatin1String(".Data") : QLatin1String();
}

std::optional<TStreamValue> ToStreamValue(const QVariant& value) {
    const QMetaType type = value.metaType();
    if (IsEnumeration(type))
        return FromEnumeration(value);
    if (Is<bool>(type))
        return TStreamValue{vkBoolean, value};
    if (Is<double>(type))
        return TStreamValue{vkFloat, value};
    if (IsNumber(type))
        return TStreamValue{vkInteger, value.toLongLong()};
    if (Is<QString>(type))
        return TStreamValue{vkText, value};
    if (Is<QStringList>(type)) {
        TStreamValue list{vkList};
        for (const QString& line : value.toStringList())
            list.Items.push_back({vkText, line});
        return list;
    }
    if (Is<TPicture>(type) && value.value<TPicture>().Kind() != pkNone)
        return TStreamValue{vkBinary, value.value<TPicture>().ToStored()};
    if (Is<QImage>(type) && !value.value<QImage>().isNull())
        return TStreamValue{vkBinary, BitmapToStored(value.value<QImage>())};
    Q_ASSERT_X(Is<TPicture>(type) || Is<QImage>(type), "ToStreamValue", "a property of this type cannot be stored");
    return std::nullopt;
}

QVariant FromStreamValue(const TStreamValue& value, QMetaType type) {
    switch (value.Kind) {
    case vkBoolean:
    case vkFloat:
    case vkText:
        return value.Data.metaType() == type ? value.Data : QVariant();
    case vkInteger:
        return IsNumber(type) || IsEnumeration(type) ? FromNumber(value.Data.toLongLong(), type) : QVariant();
    case vkIdent:
        return FromIdent(value.Data.toString(), type);
    case vkSet:
        return FromSet(value.Data.toStringList(), type);
    case vkBinary:
        return FromBinary(value.Data.toByteArray(), type);
    case vkList:
        return Is<QStringList>(type) ? FromTextList(value.Items) : QVariant();
    default:
        return {};
    }
}

QVariant Coerced(const QVariant& value, QMetaType type) {
    if (value.metaType() == type)
        return value;
    if (!IsEnumeration(type))
        return Converted(value, type);
    bool isNumber = false;
    const qint64 number = value.toLongLong(&isNumber);
    return isNumber ? FromNumber(number, type) : FromIdent(value.toString(), type);
}

QString EnumName(const QVariant& value) {
    return MetaEnumOf(value.metaType()).valueToKey(value.toInt());
}
