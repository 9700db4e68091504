#pragma once

#include <QString>

#include <optional>

/// The first way in which a translation does not fit its reference text, as a sentence for the translator. It has to
/// end alike, and to have as many accelerators and placeholders.
std::optional<QString> FindTranslationError(const QString& reference, const QString& translation);

/// Counts "%s" and "%0:s" for the letter "s".
int CountPlaceholders(const QString& text, QChar letter);
