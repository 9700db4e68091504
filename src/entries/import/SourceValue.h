#pragma once

#include <QHash>
#include <QString>

/// One of the values that a file of fixed layout holds for each entry.
struct TSourceValue {
    /// The name of its drop-down list.
    const char* Name;
    const char* Label;
    /// The field that it usually goes to; null for none.
    const char* DefaultField = nullptr;
    /// It becomes formatted text, and so fits long-text fields only.
    bool IsLongText = false;
};

/// The field that the author chose for each value, by the value's name. A value without one is dropped.
using TFieldChoices = QHash<QString, QString>;
