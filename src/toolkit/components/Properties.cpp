#include "toolkit/components/Properties.h"

#include "toolkit/components/Control.h"
#include "toolkit/text/Format.h"

#include <QMetaProperty>

#include <span>
#include <unordered_map>

using enum TStreamValue::TKind;

namespace {

/// The properties of one class. One that a subclass declares again keeps its place.
struct TPropertyTable {
    QList<QMetaProperty> InOrder;
    QHash<QString, qsizetype> IndexByLowerName;
};

const TPropertyTable& TableOf(const QMetaObject& type) {
    static std::unordered_map<const QMetaObject*, TPropertyTable> tables;
    const auto [entry, isNew] = tables.try_emplace(&type);
    TPropertyTable& table = entry->second;
    for (int i = 0; isNew && i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        const QString name = property.name();
        if (!name.front().isUpper())
            continue;
        if (const auto known = table.IndexByLowerName.constFind(name.toLower());
            known != table.IndexByLowerName.cend()) {
            table.InOrder[*known] = property;
        } else {
            table.IndexByLowerName.insert(name.toLower(), table.InOrder.size());
            table.InOrder.append(property);
        }
    }
    return table;
}

bool IsObjectPointer(QMetaType type) {
    return type.flags().testFlag(QMetaType::PointerToQObject);
}

bool IsReference(QMetaType type) {
    return IsObjectPointer(type) && type.metaObject()->inherits(&TControl::staticMetaObject);
}

bool IsSubObject(QMetaType type) {
    if (IsObjectPointer(type))
        return !IsReference(type);
    return type.flags().testFlag(QMetaType::IsGadget) && type != QMetaType::fromType<QImage>();
}

/// What has properties: a gadget or a pointer to a QObject, either of them in a variant.
class THolder {
public:
    explicit THolder(QVariant value) : FValue(std::move(value)) {}
    explicit THolder(const QObject& object) : FValue(QVariant::fromValue(const_cast<QObject*>(&object))) {}

    bool IsGadget() const { return !IsObjectPointer(FValue.metaType()); }
    bool IsNull() const { return !IsGadget() && !Object(); }
    const QMetaObject& Type() const { return IsGadget() ? *FValue.metaType().metaObject() : *Object()->metaObject(); }
    const QVariant& Value() const { return FValue; }

    QVariant Read(const QMetaProperty& property) const {
        return IsGadget() ? property.readOnGadget(FValue.constData()) : property.read(Object());
    }
    bool Write(const QMetaProperty& property, const QVariant& value) {
        return IsGadget() ? property.writeOnGadget(FValue.data(), value) : property.write(Object(), value);
    }

private:
    QObject* Object() const { return FValue.value<QObject*>(); }

    QVariant FValue;
};

/// The properties that a path passes through; empty when it names none.
using TPropertyChain = std::vector<QMetaProperty>;

TPropertyChain ChainOf(const QObject& object, QStringView path) {
    TPropertyChain chain;
    const QMetaObject* type = object.metaObject();
    for (const QStringView name : path.tokenize(u'.')) {
        const qsizetype index = type ? TableOf(*type).IndexByLowerName.value(name.toString().toLower(), -1) : -1;
        if (index < 0)
            return {};
        chain.push_back(TableOf(*type).InOrder[index]);
        type = IsSubObject(chain.back().metaType()) ? chain.back().metaType().metaObject() : nullptr;
    }
    return chain;
}

TPropertyChain ChainOfStoredName(const QObject& object, const QString& name) {
    if (TPropertyChain chain = ChainOf(object, name); !chain.empty())
        return chain;
    const qsizetype point = name.lastIndexOf(u'.');
    TPropertyChain chain = point > 0 ? ChainOf(object, QStringView(name).left(point)) : TPropertyChain();
    if (chain.empty() || name.sliced(point).compare(StoredSuffixOf(chain.back().metaType()), Qt::CaseInsensitive) != 0)
        return {};
    return chain;
}

TPropertyChain Required(TPropertyChain chain, QStringView path) {
    if (chain.empty())
        throw EPropertyError(Format("Eigenschaft %s existiert nicht", path));
    return chain;
}

/// A gadget is changed as a copy and written back whole, so that its owner's writer sees the change.
bool WriteThrough(THolder& holder, std::span<const QMetaProperty> chain, const QVariant& value) {
    if (holder.IsNull())
        return false;
    if (chain.size() == 1)
        return holder.Write(chain.front(), value);
    THolder part(holder.Read(chain.front()));
    return WriteThrough(part, chain.subspan(1), value) &&
           (!part.IsGadget() || holder.Write(chain.front(), part.Value()));
}

void Write(QObject& object, const TPropertyChain& chain, QStringView path, const QVariant& value) {
    if (!value.isValid())
        throw EPropertyError(Format("Ungültiger Wert für die Eigenschaft %s", path));
    THolder holder(object);
    if (!WriteThrough(holder, chain, value))
        throw EPropertyError(Format("Eigenschaft %s kann nur gelesen werden", path));
}

QVariant ReferenceFrom(const TStreamValue& value, QMetaType type, const TFindReference& findReference) {
    if (value.Kind == vkNil)
        return QVariant(type);
    QObject* target = value.Kind == vkIdent && findReference ? findReference(value.Data.toString()) : nullptr;
    return target && target->metaObject()->inherits(type.metaObject()) ? QVariant(type, &target) : QVariant();
}

void Store(const THolder& holder, const QString& prefix, std::vector<TStreamProperty>& target) {
    if (holder.IsNull())
        return;
    for (const QMetaProperty& property : TableOf(holder.Type()).InOrder) {
        const QMetaType type = property.metaType();
        const bool isOwnedObject = IsObjectPointer(type) && IsSubObject(type);
        if (!property.isStored() || !(property.isWritable() || isOwnedObject))
            continue;
        const QString name = prefix + QLatin1String(property.name());
        const QVariant value = holder.Read(property);
        if (IsSubObject(type)) {
            Store(THolder(value), name + u'.', target);
        } else if (IsReference(type)) {
            if (const auto* control = value.value<QObject*>(); control && !control->objectName().isEmpty())
                target.push_back({name, {vkIdent, control->objectName()}});
        } else if (auto stored = ToStreamValue(value)) {
            target.push_back({name + StoredSuffixOf(type), std::move(*stored)});
        }
    }
}

} // namespace

bool HasProperty(const QObject& object, const QString& path) {
    return !ChainOf(object, path).empty();
}

QVariant GetProperty(const QObject& object, const QString& path) {
    THolder holder(object);
    for (const QMetaProperty& property : Required(ChainOf(object, path), path)) {
        if (holder.IsNull())
            return {};
        holder = THolder(holder.Read(property));
    }
    return holder.Value();
}

void SetProperty(QObject& object, const QString& path, const QVariant& value) {
    const TPropertyChain chain = Required(ChainOf(object, path), path);
    Write(object, chain, path, Coerced(value, chain.back().metaType()));
}

std::vector<TStreamProperty> StoreProperties(const QObject& object) {
    std::vector<TStreamProperty> properties;
    Store(THolder(object), {}, properties);
    return properties;
}

TStoredRole StoredRoleOf(const QObject& object, const QString& storedName) {
    const TPropertyChain chain = ChainOfStoredName(object, storedName);
    if (chain.empty())
        return srUnknown;
    return IsReference(chain.back().metaType()) ? srReference : srValue;
}

void RestoreProperty(QObject& object, const TStreamProperty& property, const TFindReference& findReference) {
    const TPropertyChain chain = Required(ChainOfStoredName(object, property.Name), property.Name);
    const QMetaType type = chain.back().metaType();
    Write(object, chain, property.Name,
          IsReference(type) ? ReferenceFrom(property.Value, type, findReference)
                            : FromStreamValue(property.Value, type));
}
