#pragma once

#include <QString>

/// An ASCII letter or "_", then letters, digits and "_".
bool IsValidIdentifier(const QString& text, bool allowDot = false);

/// Not for secrets.
QString RandomString(int count, const QString& chars);
QString RandomLetters(int count);

/// In upper case, grouped 8-4-4-4-12.
QString NewGUIDString(bool withBraces);

/// A GUID and ten random letters.
QString CreateUniqueID();

/// Throws the EConvertError of an assignment between unrelated classes. An empty source stands for no object.
[[noreturn]] void RaiseAssignError(const QString& sourceClassName, const QString& targetName);
