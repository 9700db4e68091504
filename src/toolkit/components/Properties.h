#pragma once

#include "toolkit/Exception.h"
#include "toolkit/components/PropertyValues.h"

#include <QObject>

#include <functional>

// The one property system behind file, clipboard, undo, cloning and inspector.
//
// A property is a Q_PROPERTY whose name begins with a capital letter, which leaves out Qt's own. It is stored
// unless it is read-only or marked STORED false. Its type is one of:
//   - bool, an integer, double, QString, TColor, TCursor, a Q_ENUM or a Q_FLAG
//   - QStringList, TPicture, or QImage for a plain bitmap
//   - a sub-object: a Q_GADGET value such as TFont, or a pointer to a QObject that the object owns
//   - a pointer to a TControl, which is stored as that control's name
// A path names a property, with points for sub-objects ("Font.Size"), without regard to case.

/// A path that names no property, or a value that does not suit it.
class EPropertyError : public Exception {
public:
    using Exception::Exception;
};

bool HasProperty(const QObject& object, const QString& path);
QVariant GetProperty(const QObject& object, const QString& path);

/// Besides a value of the property's own type, an enumeration, colour or cursor takes its number or its name.
void SetProperty(QObject& object, const QString& path, const QVariant& value);

template <typename T>
T GetPropertyAs(const QObject& object, const QString& path) {
    return GetProperty(object, path).value<T>();
}

/// The stored properties in the order of their declaration, base classes first.
std::vector<TStreamProperty> StoreProperties(const QObject& object);

/// Finds the control that a stored reference names; null when there is none.
using TFindReference = std::function<QObject*(const QString& name)>;

/// What RestoreProperty would make of a stored name: nothing, a value, or a reference to another control.
enum TStoredRole { srUnknown, srValue, srReference };
TStoredRole StoredRoleOf(const QObject& object, const QString& storedName);

/// Applies one property of a stream.
void RestoreProperty(QObject& object, const TStreamProperty& property, const TFindReference& findReference = {});
