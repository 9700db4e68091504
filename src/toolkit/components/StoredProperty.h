#pragma once

#include <QObject>

/// Declares a stored property in the public section of a class: its Q_PROPERTY, its field F<Name>, the reader
/// <Name>() and the writer Set<Name>(). The optional last argument runs after the value has changed.
///
///     STORED_PROPERTY(TColor, BorderColor, clBlack, update())
///
/// A property whose writer has a rule of its own is an ordinary Q_PROPERTY.
// clang-format off
#define STORED_PROPERTY(Type, Name, initial, ...)              \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)            \
private:                                                       \
    Type F##Name = initial;                                    \
public:                                                        \
    const Type& Name() const { return F##Name; }               \
    void Set##Name(const Type& value) {                        \
        if (F##Name == value)                                  \
            return;                                            \
        F##Name = value;                                       \
        __VA_ARGS__;                                           \
    }
// clang-format on
