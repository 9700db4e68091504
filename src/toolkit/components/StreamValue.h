#pragma once

#include <QVariant>

#include <vector>

// What a component stream says, apart from how it is encoded and from the classes that it names.

/// How deep objects and values may nest in a stream that we read.
constexpr int MaxStreamDepth = 64;

struct TStreamProperty;

/// The value of one property.
struct TStreamValue {
    enum TKind {
        vkNil,
        vkBoolean,    ///< Data is a bool
        vkInteger,    ///< Data is a qint64
        vkFloat,      ///< Data is a double
        vkText,       ///< Data is a QString
        vkIdent,      ///< Data is a QString
        vkSet,        ///< Data is a QStringList
        vkBinary,     ///< Data is a QByteArray
        vkList,       ///< see Items
        vkCollection, ///< see Items, which are all vkItem
        vkItem,       ///< see Properties; Data is the item's number, if it has one
    };

    TKind Kind = vkNil;
    QVariant Data;
    std::vector<TStreamValue> Items;
    std::vector<TStreamProperty> Properties;
};

struct TStreamProperty {
    /// Dotted for the parts of a sub-object: "Font.Name".
    QString Name;
    TStreamValue Value;
};

struct TStreamObject {
    QString ClassName;
    QString Name;
    std::vector<TStreamProperty> Properties;
    std::vector<TStreamObject> Children;
};
