#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <variant>

using TFormatArg = std::variant<QString, qint64, double>;

QString FormatArgs(QStringView format, std::initializer_list<TFormatArg> args);

template <typename T>
TFormatArg ToFormatArg(const T& value) {
    if constexpr (std::integral<T>)
        return static_cast<qint64>(value);
    else if constexpr (std::floating_point<T>)
        return static_cast<double>(value);
    else if constexpr (std::same_as<T, QStringView>)
        return value.toString();
    else
        return QString(value);
}

/// Fills the placeholders %[index:][-][width][.precision]type with the types s, d, u, x, f and n; "%%" is "%".
/// Formats come from translations, so it never fails: any value fits any type, and a placeholder that is
/// malformed or has no argument stays as it is written.
template <typename... Args>
QString Format(const QString& format, const Args&... args) {
    return FormatArgs(format, {ToFormatArg(args)...});
}
