#pragma once

#include <QString>

// How texts from outside become field values.

/// "Ja" for the usual ways of saying yes, else "Nein".
QString ConvertToLogic(const QString& text);

/// The stored form of a document with one paragraph for each line; empty for an empty text.
QString ConvertPlainToRVF(const QString& plainText);

/// The same as a rich-text string on the window colour, which is what a long-text field holds.
QString PlainToRVFString(const QString& plainText);
