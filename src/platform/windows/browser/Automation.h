#pragma once

#include "platform/windows/Com.h"

#include <QVariant>
#include <oleauto.h>

#include <vector>

/// A value of OLE automation. When it is an object, its members are reached by name, as a script would. Whatever
/// fails gives the empty value, so a chain of calls needs no checks in between.
class TOleValue {
public:
    TOleValue() = default;
    TOleValue(bool value);
    TOleValue(int value);
    TOleValue(const QString& text);
    TOleValue(const char* text) : TOleValue(QString(text)) {}
    explicit TOleValue(IUnknown* object);
    /// Copies the value, also one that is given by reference.
    explicit TOleValue(const VARIANT& value);
    TOleValue(const TOleValue& other) : TOleValue(other.FValue) {}
    TOleValue& operator=(TOleValue other);
    ~TOleValue() { VariantClear(&FValue); }

    VARIANT* Raw() { return &FValue; }
    /// Null for a value that is no object.
    IUnknown* Object() const;
    bool ToBool() const { return ToInt() != 0; }
    int ToInt() const;
    QString ToString() const;
    /// Truth values, numbers and texts; anything else is invalid.
    QVariant ToVariant() const;

    TOleValue operator[](const QString& property) const { return Invoke(property, DISPATCH_PROPERTYGET, {}); }
    void Set(const QString& property, const TOleValue& value) const { Invoke(property, DISPATCH_PROPERTYPUT, {value}); }
    TOleValue Call(const QString& method, const std::vector<TOleValue>& arguments = {}) const {
        return Invoke(method, DISPATCH_METHOD, arguments);
    }

private:
    TOleValue Invoke(const QString& member, WORD kind, const std::vector<TOleValue>& arguments) const;
    TOleValue ConvertedTo(VARTYPE type) const;

    VARIANT FValue{};
};
