#pragma once

#include <QString>

#include <optional>

/// Reads bytes in the code page that Windows knows by this number. Nothing when the system lacks it.
std::optional<QString> FromCodePage(const QByteArray& bytes, int codePage);
